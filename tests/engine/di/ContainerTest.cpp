/*
 * Checks the rules by which a container creates, shares, initialises and destroys the objects
 * bound to it. Small classes list what they need in Dependencies and write "+Name" and "-Name" to
 * a shared Journal when made and destroyed, so lifetimes can be compared as lists. Tests bind
 * first, then call Start or Resolve, and often end the container early to see what it owned. Later
 * tests cover child containers, which fall back to their parent, and the errors for unbound,
 * cyclic and ambiguous types.
 */
#include <memory>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/engine/di/DiTestSupport.h"

namespace di_test {
namespace {

using engine::di::IInitializable;
using engine::di::ResolveError;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class Clock : public Journaled<Clock> {};
class Logger : public Journaled<Logger> {};
class Store : public Journaled<Store> {};

// Needs two others, made left to right.
class Saver : public Journaled<Saver> {
public:
    using Dependencies = engine::di::Dependencies<Clock, Store>;
    // The parameters follow the order in Dependencies. In clock(clock) the outer name is the
    // member and the inner one the parameter. The references are only kept, so both objects must
    // outlive the Saver.
    Saver(Clock& clock, Store& store) : clock(clock), store(store) {}
    Clock& clock;
    Store& store;
};

// Needs a Saver, which has needs of its own, so resolving one Reporter has to work through two
// levels.
class Reporter : public Journaled<Reporter> {
public:
    using Dependencies = engine::di::Dependencies<Saver, Logger>;
    Reporter(Saver& saver, Logger& logger) : saver(saver), logger(logger) {}
    Saver& saver;
    Logger& logger;
};

class IService {
public:
    virtual ~IService() = default;
    virtual std::string Id() const = 0;
};
class IAssets {
public:
    virtual ~IAssets() = default;
};
// With two interface bases, a pointer to the object and a pointer to its IAssets part may hold
// different addresses, so exposing it needs a real conversion for each type.
class AssetProvider final : public IService, public IAssets, public Journaled<AssetProvider> {
public:
    std::string Id() const override { return "assets"; }
};

// The number makes each instantiation a class of its own, so several can be bound side by side and
// told apart in the journal.
template <int N>
class Starter : public IInitializable, public Journaled<Starter<N>> {
public:
    void Initialize() override { Journal().push_back("Initialize" + std::to_string(N)); }
};

class TestContainer : public data_test::DataTest {
protected:
    // The journal is shared by all tests of the program, so entries left by an earlier one are
    // dropped here.
    TestContainer() { Journal().clear(); }
};

// Gives the suite its name. Inside the tests a bare Container means this fixture, which is why the
// class under test is written as engine::di::Container.
class Container : public TestContainer {};

TEST_F(Container, NonLazyBindingsAreMadeAtStartInBindingOrderAndTheRestOnFirstResolve) {
    // Optional, so that the test can destroy the container at a chosen point and then read the
    // journal.
    std::optional<engine::di::Container> container;
    container.emplace();
    container->Bind<Logger>();
    // Bound before the Store and Saver it depends on: the order of Bind calls does not limit what
    // can be resolved later.
    container->Bind<Reporter>().NonLazy();
    container->Bind<Store>();
    container->Bind<Clock>().NonLazy();
    container->Bind<Saver>();
    EXPECT_THAT(Journal(), IsEmpty()) << "nothing is made while binding";

    // Clock is NonLazy too, but it already exists when its turn comes, because Saver needed it, so
    // it appears once in the journal.
    container->Start();
    // Reporter first, by binding order; what it needs is made before it, left to right.
    EXPECT_THAT(Journal(), ElementsAre("+Clock", "+Store", "+Saver", "+Logger", "+Reporter"));

    Journal().clear();
    Reporter& reporter = container->Resolve<Reporter>();
    EXPECT_EQ(&reporter.saver, &container->Resolve<Saver>()) << "one instance per binding";
    EXPECT_EQ(&reporter.saver.clock, &container->Resolve<Clock>());
    EXPECT_THAT(Journal(), IsEmpty());

    // Reporter keeps references to Saver and Logger, so it has to go before them; the reverse
    // order ensures that for the whole graph.
    container.reset();
    EXPECT_THAT(Journal(), ElementsAre("-Reporter", "-Logger", "-Saver", "-Store", "-Clock"))
        << "destroyed in reverse creation order";
}

TEST_F(Container, ALazyBindingIsMadeOnFirstResolveOnly) {
    engine::di::Container container;
    container.Bind<Clock>();
    container.Bind<Saver>();
    container.Bind<Store>();
    // Without NonLazy or IInitializable bindings, Start creates nothing.
    container.Start();
    EXPECT_THAT(Journal(), IsEmpty());
    container.Resolve<Saver>();
    EXPECT_THAT(Journal(), ElementsAre("+Clock", "+Store", "+Saver"));
    container.Resolve<Saver>();
    // Still the three entries from the first Resolve: the second one returned the existing
    // objects.
    EXPECT_THAT(Journal(), SizeIs(3));
}

TEST_F(Container, InitializeRunsInBindingOrderOnBindingsExposedAsInitializable) {
    engine::di::Container container;
    container.Bind<Starter<1>>().As<Starter<1>, IInitializable>();  // lazy: made for its Initialize
    container.Bind<Starter<2>>().NonLazy();                         // initialisable, but not exposed so
    container.Bind<Starter<3>>().As<IInitializable>().NonLazy();
    container.Bind<Starter<4>>().As<IInitializable>();
    container.Start();
    // Start makes the NonLazy bindings 2 and 3 first. It then walks the exposed ones in binding
    // order: 1 is made and initialised, 3 is only initialised, 4 is made and initialised.
    // Starter<2> gets no Initialize because it is bound as its own class only.
    EXPECT_THAT(Journal(), ElementsAre("+Starter<2>", "+Starter<3>", "+Starter<1>", "Initialize1",
                                       "Initialize3", "+Starter<4>", "Initialize4"));
    EXPECT_THROW(container.Resolve<IInitializable>(), ResolveError) << "three bindings share the interface";
}

TEST_F(Container, ExposureDecidesWhatATypeResolvesAs) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*bind)(engine::di::Container&);
        bool asClass;
        bool asService;
        bool asAssets;
    };
    const Case cases[] = {
        {"no As: the class itself", [](engine::di::Container& c) { c.Bind<AssetProvider>(); }, true, false,
         false},
        {"one interface only", [](engine::di::Container& c) { c.Bind<AssetProvider>().As<IService>(); },
         false, true, false},
        {"the class and its interfaces",
         [](engine::di::Container& c) { c.Bind<AssetProvider>().As<AssetProvider, IService, IAssets>(); },
         true, true, true},
        {"As called twice adds up",
         [](engine::di::Container& c) { c.Bind<AssetProvider>().As<IService>().As<IAssets>(); }, false, true,
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Lives for one case, so each case ends with the destruction of the single object it made.
        engine::di::Container container;
        test.bind(container);
        // TryResolve gives null for a type that is not exposed, where Resolve throws.
        AssetProvider* asClass = container.TryResolve<AssetProvider>();
        IService* asService = container.TryResolve<IService>();
        IAssets* asAssets = container.TryResolve<IAssets>();
        EXPECT_EQ(asClass != nullptr, test.asClass);
        EXPECT_EQ(asService != nullptr, test.asService);
        EXPECT_EQ(asAssets != nullptr, test.asAssets);
        EXPECT_EQ(container.HasBinding<IService>(), test.asService);
        if (asService) {
            EXPECT_EQ(asService->Id(), "assets") << "the interface reaches the object";
        }
        if (asClass && asService) {
            // The cast moves the class pointer to its IService part, so equal pointers mean one
            // shared object.
            EXPECT_EQ(static_cast<IService*>(asClass), asService) << "one object";
        }
        if (asService && asAssets) {
            // IAssets and IService are unrelated, so both are cast back to the full class before
            // they are compared.
            EXPECT_EQ(dynamic_cast<AssetProvider*>(asAssets), dynamic_cast<AssetProvider*>(asService));
        }
        if (!test.asClass) {
            EXPECT_THROW(container.Resolve<AssetProvider>(), ResolveError);
        }
    }
    // One pair per case, although the third case resolves three types: more exposure does not mean
    // more instances.
    EXPECT_THAT(Journal(),
                ElementsAre("+AssetProvider", "-AssetProvider", "+AssetProvider", "-AssetProvider",
                            "+AssetProvider", "-AssetProvider", "+AssetProvider", "-AssetProvider"));
}

class Runner {};
class Mixer {
public:
    // The default argument lets the container make a Mixer with no data, and the name "bound"
    // tells that one from an instance passed in by hand.
    explicit Mixer(std::string name = "bound") : name(std::move(name)) {}
    std::string name;
};

class Settings : public Journaled<Settings> {
public:
    using Dependencies = engine::di::Dependencies<Runner, Clock, Mixer>;
    Settings(Runner& runner, Clock& clock, Mixer& mixer) : runner(runner), clock(clock), mixer(mixer) {}
    Runner& runner;
    Clock& clock;
    Mixer& mixer;
};

class MixerUser {
public:
    using Dependencies = engine::di::Dependencies<Mixer>;
    explicit MixerUser(Mixer& mixer) : mixer(mixer) {}
    Mixer& mixer;
};

TEST_F(Container, ExtraArgumentsGoToTheirBindingByTypeAndTheRestIsResolved) {
    // Runner and the given Mixer are declared before the container because Settings refers to them
    // and they have to outlive it.
    Runner runner;
    Mixer given("given");
    engine::di::Container container;
    container.Bind<Clock>();
    container.Bind<Mixer>();
    // The arguments are matched by type, not by position: Clock stands between them in the
    // constructor and is resolved from its binding.
    container.Bind<Settings>().WithArguments(runner, given);
    container.Bind<MixerUser>();

    Settings& settings = container.Resolve<Settings>();
    // Equal addresses show that the argument is passed on by reference and not copied.
    EXPECT_EQ(&settings.runner, &runner);
    EXPECT_EQ(&settings.mixer, &given) << "the given argument wins over the binding of its type";
    EXPECT_EQ(&settings.clock, &container.Resolve<Clock>());
    EXPECT_EQ(container.Resolve<MixerUser>().mixer.name, "bound")
        << "the arguments are for their binding only";
    EXPECT_THROW(container.Resolve<Runner>(), ResolveError) << "an argument is not a binding";
}

TEST_F(Container, ExistingInstancesAndFactories) {
    Clock existing;
    // Creating existing has already written "+Clock"; that entry is not part of what is checked
    // below.
    Journal().clear();
    int factoryCalls = 0;
    {
        engine::di::Container container;
        container.Bind<Clock>().FromInstance(existing);
        // The factory resolves what it needs from the container it is given. Store is bound only
        // after this line, which works because the factory runs on the first Resolve of Saver.
        container.Bind<Saver>().FromFactory([&factoryCalls](engine::di::Container& c) {
            ++factoryCalls;
            return std::make_unique<Saver>(c.Resolve<Clock>(), c.Resolve<Store>());
        });
        container.Bind<Store>();
        EXPECT_EQ(&container.Resolve<Clock>(), &existing);
        EXPECT_EQ(&container.Resolve<Saver>().clock, &existing);
        container.Resolve<Saver>();
        // Saver was resolved twice above, but the made object is kept, so the factory ran once.
        EXPECT_EQ(factoryCalls, 1);
    }
    // Read after the inner scope has destroyed the container. There is no "-Clock", as existing is
    // still alive here.
    EXPECT_THAT(Journal(), ElementsAre("+Store", "+Saver", "-Saver", "-Store"))
        << "an instance given is not owned";
}

TEST_F(Container, AFactoryThatMakesNothingIsAResolveError) {
    engine::di::Container container;
    container.Bind<Clock>().FromFactory([](engine::di::Container&) { return std::unique_ptr<Clock>(); });
    try {
        container.Resolve<Clock>();
        // Reached only if Resolve did not throw. FAIL then ends the test, so a missing error
        // cannot pass unnoticed.
        FAIL() << "no error";
    } catch (const ResolveError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Clock"));
        EXPECT_THAT(error.what(), HasSubstr("made nothing"));
    }
}

class Factory {
public:
    using Dependencies = engine::di::Dependencies<engine::di::Container>;
    explicit Factory(engine::di::Container& container) : container(container) {}
    engine::di::Container& container;
};

TEST_F(Container, TheContainerResolvesAsItself) {
    engine::di::Container parent;
    // Declared after the parent, so it is destroyed first and its parent pointer stays valid
    // throughout.
    engine::di::Container child(&parent);
    parent.Bind<Factory>();
    EXPECT_EQ(&child.Resolve<Factory>().container, &parent) << "made by the parent, so given the parent";
    // No binding for the container type was made; each container answers for itself and does not
    // ask its parent.
    EXPECT_EQ(&child.Resolve<engine::di::Container>(), &child);
}

// Mixes both levels in the next test: Clock is bound in the child as well as the parent, Saver in
// the parent only.
class ChildService : public Journaled<ChildService> {
public:
    using Dependencies = engine::di::Dependencies<Clock, Saver>;
    ChildService(Clock& clock, Saver& saver) : clock(clock), saver(saver) {}
    Clock& clock;
    Saver& saver;
};

TEST_F(Container, AChildResolvesFromItsParentAndChangesNothingOfIt) {
    engine::di::Container parent;
    parent.Bind<Clock>();
    parent.Bind<Store>();
    parent.Bind<Saver>();
    std::optional<engine::di::Container> child;
    child.emplace(&parent);
    child->Bind<Clock>();  // its own clock: for the child's objects
    child->Bind<ChildService>();

    // The child finds its own Clock first and goes to the parent for Saver. The parent builds that
    // Saver with the parent's Clock and Store, so two clocks exist afterwards.
    ChildService& service = child->Resolve<ChildService>();
    EXPECT_EQ(&service.saver, &parent.Resolve<Saver>()) << "the parent's single instance";
    EXPECT_EQ(&service.clock, &child->Resolve<Clock>());
    EXPECT_NE(&service.clock, &parent.Resolve<Clock>());
    EXPECT_EQ(&service.saver.clock, &parent.Resolve<Clock>())
        << "what the parent makes is made from the parent's bindings, whoever asks";
    EXPECT_EQ(parent.TryResolve<ChildService>(), nullptr) << "the parent does not see the child's bindings";
    // HasBinding looks through the parent as well, but not from the parent down to the child.
    EXPECT_TRUE(child->HasBinding<Store>());
    EXPECT_FALSE(parent.HasBinding<ChildService>());

    Journal().clear();
    // The child goes while the parent lives on. Saver was made on the child's request but belongs
    // to the parent, so it is not destroyed.
    child.reset();
    EXPECT_THAT(Journal(), ElementsAre("-ChildService", "-Clock")) << "the child owns only what it made";
    EXPECT_NO_THROW(parent.Resolve<Saver>());
}

class Unbound {};
// Clock is listed first, so it is already made when the lookup of Unbound fails.
class NeedsUnbound {
public:
    using Dependencies = engine::di::Dependencies<Clock, Unbound>;
    NeedsUnbound(Clock&, Unbound&) {}
};

TEST_F(Container, AnUnboundTypeIsALoggedResolveErrorNamingIt) {
    engine::di::Container container;
    container.Bind<Clock>();
    container.Bind<NeedsUnbound>();
    try {
        container.Resolve<Unbound>();
        FAIL() << "no error";
    } catch (const ResolveError& error) {
        EXPECT_THAT(error.what(), HasSubstr("nothing is bound as"));
        EXPECT_THAT(error.what(), HasSubstr("Unbound"));
    }
    // One failed Resolve leaves exactly one log line, besides the exception.
    ASSERT_THAT(log.lines, SizeIs(1));
    EXPECT_THAT(log.lines[0], HasSubstr("Unbound"));

    try {
        container.Resolve<NeedsUnbound>();
        FAIL() << "no error";
    } catch (const ResolveError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Unbound"));
        EXPECT_THAT(error.what(), HasSubstr("NeedsUnbound")) << "says who needed it";
    }
    // Clock was completed before the failure, and the container keeps it instead of rolling back.
    EXPECT_THAT(Journal(), ElementsAre("+Clock")) << "what was made before the error stays";
    EXPECT_THROW(container.Resolve<NeedsUnbound>(), ResolveError) << "and asking again fails again";
}

// Declared ahead because Hen names Egg in its Dependencies, while Egg needs Hen in turn.
class Egg;
class Hen {
public:
    using Dependencies = engine::di::Dependencies<Egg>;
    explicit Hen(Egg&) {}
};
class Egg {
public:
    using Dependencies = engine::di::Dependencies<Hen>;
    explicit Egg(Hen&) {}
};
// The shortest cycle, a class that needs itself.
class Self {
public:
    using Dependencies = engine::di::Dependencies<Self>;
    explicit Self(Self&) {}
};

TEST_F(Container, ADependencyCycleIsAResolveErrorAndTheContainerStaysUsable) {
    engine::di::Container container;
    container.Bind<Hen>();
    container.Bind<Egg>();
    container.Bind<Self>();
    container.Bind<Clock>();
    // Asks twice, so that the first failure neither leaves a half-made Hen that could be returned
    // nor changes the error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            container.Resolve<Hen>();
            FAIL() << "no error";
        } catch (const ResolveError& error) {
            EXPECT_THAT(error.what(), HasSubstr("cycle"));
            EXPECT_THAT(error.what(), HasSubstr("Hen"));
        }
    }
    EXPECT_THROW(container.Resolve<Self>(), ResolveError);
    // Clock is outside the cycles and must still resolve after several failed attempts.
    EXPECT_NO_THROW(container.Resolve<Clock>());
}

TEST_F(Container, TwoBindingsExposedAsOneTypeAreAmbiguous) {
    engine::di::Container container;
    container.Bind<AssetProvider>().As<IService>();
    container.Bind<AssetProvider>().As<IService>();
    // Binding both is allowed, and only the request fails, since the container does not pick one
    // of them.
    EXPECT_THROW(container.Resolve<IService>(), ResolveError);
}

}  // namespace
}  // namespace di_test
