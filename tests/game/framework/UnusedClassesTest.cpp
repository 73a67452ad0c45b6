/*
 * Checks a service registry, three factories and two container installers against a small live
 * engine. A fixture writes JSON resources to a temporary folder, a factory reads them through an
 * asset provider and builds objects, and the test inspects those objects and the captured log.
 * Probe components show which progress interfaces a factory found and whether a container injected
 * an object. A resource file must be written before the call that loads it, and bindings must be
 * installed before the container starts.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "game/framework/assets/ResourcesAssetProvider.h"
#include "game/framework/states/BootstrapState.h"
#include "game/framework/states/GameLoopState.h"
#include "game/framework/states/GameStateMachine.h"
#include "game/framework/states/LoadLevelState.h"
#include "game/framework/states/LoadMainMenuState.h"
#include "game/framework/unused/AllServices.h"
#include "game/framework/unused/EnemyFactory.h"
#include "game/framework/unused/GameFactory.h"
#include "game/framework/unused/StateMachineInstaller.h"
#include "game/framework/unused/TestBindFactoryInstaller.h"
#include "game/framework/unused/UIFactory2.h"
#include "support/LogCapture.h"
#include "support/TempAssets.h"

namespace framework_test {
namespace {

using Quorvane::Data::LocalPlayerProgress;
using Quorvane::Infrastructure::Factory::EnemyType;
using Quorvane::Infrastructure::Factory::GameFactory;
using Quorvane::Infrastructure::Factory::IEnemyFactory;
using Quorvane::Infrastructure::Factory::UIFactory2;
using Quorvane::Infrastructure::Services::AllServices;
using Quorvane::PersistentProgress::ISavedProgress;
using Quorvane::PersistentProgress::ISavedProgressReader;
using Quorvane::Stable::AssetManagement::IAssets;
using Quorvane::UI::Windows::WindowConfig;
using Quorvane::UI::Windows::WindowId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Implements the reading interface alone, so a factory should list it among the readers and leave
// it out of the writers.
class ProgressReader final : public engine::Component, public ISavedProgressReader {
public:
    void LoadProgress(const LocalPlayerProgress*) override {}
};

// ISavedProgress extends ISavedProgressReader, so one such component belongs in both of the
// factory's lists.
class ProgressWriter final : public engine::Component, public ISavedProgress {
public:
    void LoadProgress(const LocalPlayerProgress*) override {}
    void UpdateProgress(LocalPlayerProgress*) override {}
};

// Notes whether the container injected its object.
class InjectionProbe final : public engine::Component {
public:
    // Keeps the address of what was injected, so a test can tell both that injection ran and which
    // IAssets instance it used. The pointer stays null on an object made without a container.
    void Construct(IAssets& assets) { injected = &assets; }
    IAssets* injected = nullptr;
};

// Hands back the registry it was given, so the fixture can fill it inside the initializer of
// resources, before Resources receives it.
engine::data::TypeRegistry& ProbeTypes(engine::data::TypeRegistry& types) {
    types.Component<ProgressReader>("ProgressReader");
    types.Component<ProgressWriter>("ProgressWriter");
    types.Component<InjectionProbe>("InjectionProbe");
    engine::di::RegisterInjection<&InjectionProbe::Construct>();
    return types;
}

// An engine over a small resources folder, with the asset provider the factories read through.
class ResourcesFixture : public ::testing::Test {
protected:
    ResourcesFixture() { engine.SetService(&resources); }
    // Shuts the engine down while the log, files and resources are still alive. Members of a
    // derived fixture are destroyed before this body runs, so shutdown must not depend on them.
    ~ResourcesFixture() override { engine.Shutdown(); }

    // The member order matters: resources takes files.Root() and types in its initializer, so both
    // have to be declared above it.
    test_support::LogCapture log;
    test_support::TempAssets files;
    engine::data::TypeRegistry types;
    engine::data::Resources resources{files.Root(), ProbeTypes(types)};
    engine::Engine engine;
    Quorvane::Stable::AssetManagement::ResourcesAssetProvider assets;
};

// Two empty types are enough here, because the registry tells services apart by their type.
class ServiceA final : public Quorvane::Services::IService {};
class ServiceB final : public Quorvane::Services::IService {};

TEST(AllServicesTest, KeepsOneObjectPerServiceType) {
    AllServices& services = AllServices::Container();
    EXPECT_EQ(&AllServices::Container(), &services) << "made once";
    EXPECT_EQ(services.Single<ServiceA>(), nullptr);

    // The test keeps its own shared pointers, so firstA is still alive when secondA is made. The
    // two cannot share an address, and the replacement check below can tell them apart.
    const auto firstA = std::make_shared<ServiceA>();
    const auto b = std::make_shared<ServiceB>();
    services.RegisterSingle<ServiceA>(firstA);
    services.RegisterSingle<ServiceB>(b);
    EXPECT_EQ(services.Single<ServiceA>(), firstA.get());
    EXPECT_EQ(services.Single<ServiceB>(), b.get());

    const auto secondA = std::make_shared<ServiceA>();
    services.RegisterSingle<ServiceA>(secondA);
    EXPECT_EQ(services.Single<ServiceA>(), secondA.get()) << "a second register replaces the first";
    EXPECT_EQ(services.Single<ServiceB>(), b.get()) << "other types keep theirs";

    // The registry outlives this test, so null replaces both entries and lets go of the objects
    // registered here.
    services.RegisterSingle<ServiceA>(nullptr);
    services.RegisterSingle<ServiceB>(nullptr);
}

using GameFactoryTest = ResourcesFixture;

// The reader sits on the root and the writer on its child, so finding both proves that
// registration searches the whole hierarchy.
TEST_F(GameFactoryTest, AReaderThatAlsoWritesIsInBothListsAndCleanupEmptiesThem) {
    files.Resource("Progress", R"({"name": "Progress", "components": [{"type": "ProgressReader"}],
        "children": [{"name": "Child", "components": [{"type": "ProgressWriter"}]}]})");
    GameFactory factory(assets);

    engine::GameObject* copy = factory.InstantiateRegistered("Progress", glm::vec3(4, 5, 6));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(copy->GetTransform().Position(), glm::vec3(4, 5, 6), 1e-5f)));
    auto* reader = copy->GetComponent<ProgressReader>();
    auto* writer = copy->GetComponentInChildren<ProgressWriter>();
    // ElementsAre also checks the order: the root's component comes before the child's. The casts
    // turn the component pointers into the interface pointers that the lists hold.
    EXPECT_THAT(factory.ProgressReaders(), ElementsAre(static_cast<ISavedProgressReader*>(reader),
                                                       static_cast<ISavedProgressReader*>(writer)));
    EXPECT_THAT(factory.ProgressWriters(), ElementsAre(static_cast<ISavedProgress*>(writer)));

    EXPECT_EQ(factory.InstantiateRegistered("Missing"), nullptr);
    EXPECT_EQ(factory.ProgressReaders().size(), 2u) << "a missing resource registers nothing";

    factory.Cleanup();
    EXPECT_THAT(factory.ProgressReaders(), IsEmpty());
    EXPECT_THAT(factory.ProgressWriters(), IsEmpty());
}

// The window table of one row: Gotcha.
class OneWindowTable final : public Quorvane::Services::StaticData::IStaticDataService {
public:
    WindowConfig gotcha;
    void Load() override {}
    // Returns a pointer into this table, so the table must outlive whoever keeps the result. An id
    // other than that of the row gives null.
    const WindowConfig* ForWindow(WindowId id) const override {
        return id == gotcha.WindowId ? &gotcha : nullptr;
    }
};

class UIFactory2Test : public ResourcesFixture {
protected:
    // The base fixture is complete by now, so files can be written and templates loaded. The
    // factory member was also built before this body, while the row was still unfilled, so it has
    // to consult the table when a window is requested.
    UIFactory2Test() {
        files.Resource("UI/UIRoot", R"({"name": "UIRoot"})");
        files.Resource("UI/UIPopupRoot", R"({"name": "UIPopupRoot"})");
        files.Resource("Windows/Gotcha", R"({"name": "Gotcha", "components": [{"type": "InjectionProbe"}]})");
        table.gotcha = WindowConfig{WindowId::Gotcha, resources.LoadTemplate("Windows/Gotcha")};
        // The roots must exist before a window or popup is made, as they become the parents.
        factory.CreateUIRoot();
        factory.CreateUIPopupRoot();
    }

    OneWindowTable table;
    UIFactory2 factory{assets, table};
};

TEST_F(UIFactory2Test, PutsTheRowsTemplateUnderTheMatchingRootWithoutInjectingIt) {
    ASSERT_NE(factory.UIRoot(), nullptr);
    ASSERT_NE(factory.UIPopupRoot(), nullptr);

    // Both calls use the same row and template, so the parent is what distinguishes a window from
    // a popup.
    engine::GameObject* window = factory.CreateWindow(WindowId::Gotcha);
    engine::GameObject* popup = factory.CreatePopup(WindowId::Gotcha);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(window->GetTransform().Parent(), factory.UIRoot());
    EXPECT_EQ(popup->GetTransform().Parent(), factory.UIPopupRoot());
    // The template does carry the probe, yet its pointer stays null: this factory builds through
    // the asset provider and not through a container.
    EXPECT_EQ(window->GetComponent<InjectionProbe>()->injected, nullptr);
}

TEST_F(UIFactory2Test, AnIdWithoutARowMakesNothingAndSaysSo) {
    EXPECT_EQ(factory.CreateWindow(WindowId::Settings), nullptr);
    EXPECT_EQ(factory.CreatePopup(WindowId::None), nullptr);
    // One error for each of the two failed calls.
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(factory.UIRoot()->Children().empty());
}

// The test installer's bindings, started as a scene's container starts.
class EnemyFactoryTest : public ResourcesFixture {
protected:
    // Writes a resource for Melee and none for Ranger, so one fixture covers a successful load and
    // a failed one.
    EnemyFactoryTest() {
        files.Resource("Melee", R"({"name": "Melee", "components": [{"type": "InjectionProbe"}]})");
        // The container makes its own provider here, separate from the fixture's assets member.
        // The installer's bindings need IAssets, so both sets are in place before Start.
        container.Bind<Quorvane::Stable::AssetManagement::ResourcesAssetProvider>().As<IAssets>();
        installer.InstallBindings(container);
        container.Start();
    }

    engine::di::Container container;
    // The installer is a component owned by the engine's world, so this reference is valid until
    // the engine shuts down.
    Quorvane::Infrastructure::TestBindFactoryInstaller& installer =
        engine.GetWorld()
            .CreateObject("Installer")
            .AddComponent<Quorvane::Infrastructure::TestBindFactoryInstaller>();
};

TEST_F(EnemyFactoryTest, AMissingResourceIsLoggedAndMakesNothing) {
    IEnemyFactory& factory = container.Resolve<IEnemyFactory>();
    // Load reports the missing resource and carries on, which leaves Melee usable further down.
    factory.Load();
    EXPECT_TRUE(log.Contains("EnemyFactory: no enemy resource \"Ranger\""));
    EXPECT_FALSE(log.Contains("\"Melee\""));

    // Drops the message from Load, so the exact list below holds just what Create logs.
    log.Clear();
    EXPECT_EQ(factory.Create(EnemyType::Ranger, glm::vec3(0)), nullptr);
    EXPECT_THAT(log.Errors(),
                ElementsAre("EnemyFactory: no loaded resource for enemy type 1; no enemy made"));
    // No probe in the world means that neither Load nor the failed Create left a Melee object
    // behind.
    EXPECT_EQ(engine.GetWorld().FindObjectOfType<InjectionProbe>(), nullptr);

    engine::GameObject* melee = factory.Create(EnemyType::Melee, glm::vec3(1, 0, 2));
    ASSERT_NE(melee, nullptr);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(melee->GetTransform().Position(), glm::vec3(1, 0, 2), 1e-5f)));
    // Equal addresses show that the container injected the enemy and that it shares one IAssets
    // instance between injection and Resolve.
    EXPECT_EQ(melee->GetComponent<InjectionProbe>()->injected, &container.Resolve<IAssets>())
        << "made through the container";
}

TEST(StateMachineInstallerTest, BindsTheStatesAndTheirMachineButNotTheFactoryItNeeds) {
    engine::Engine engine;
    engine::di::Container container;
    // The bindings are installed but the container is not started, so the absent StateFactory
    // causes no failure here.
    engine.GetWorld()
        .CreateObject("Installer")
        .AddComponent<Quorvane::Infrastructure::StateMachineInstaller>()
        .InstallBindings(container);

    using namespace Quorvane::Infrastructure;
    EXPECT_TRUE(container.HasBinding<States::BootstrapState>());
    EXPECT_TRUE(container.HasBinding<States::LoadMainMenuState>());
    EXPECT_TRUE(container.HasBinding<States::LoadLevelState>());
    EXPECT_TRUE(container.HasBinding<States::GameLoopState>());
    EXPECT_TRUE(container.HasBinding<GameStateMachine>());
    EXPECT_TRUE(container.HasBinding<engine::di::IInitializable>());
    // Whoever uses this installer has to bind StateFactory separately before the machine can be
    // resolved.
    EXPECT_FALSE(container.HasBinding<StateFactory>());
    engine.Shutdown();
}

}  // namespace
}  // namespace framework_test
