/*
 * Checks that a container calls Construct on components in the world and on copies made from
 * templates, and when it does so. The fixture registers Gauge::Construct for injection, binds
 * Clock and loads a template with three gauges. Components and journaled classes write to one
 * shared Journal, so most orders are checked as a list of its entries: a template copy is filled
 * from data, then constructed, then activated. The Journal outlives a single test, which is why
 * the fixture clears it first.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/engine/di/DiTestSupport.h"

namespace di_test {
namespace {

using engine::GameObject;
using engine::data::Fields;
using engine::di::ResolveError;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Clock : public Journaled<Clock> {};

// Writes its Construct and OnCreate to the journal under the label its data gives it.
class Gauge : public engine::Component {
public:
    std::string label = "gauge";
    // Null until Construct runs; afterwards it shows which container did the injection.
    Clock* clock = nullptr;
    int constructs = 0;

    // The data key differs from the member's name, so templates have to write "_label".
    static void Describe(Fields<Gauge>& fields) { fields.Add("_label", &Gauge::label); }
    void Construct(Clock& given) {
        ++constructs;
        clock = &given;
        Journal().push_back("Construct " + label);
    }
    void OnCreate() override { Journal().push_back("OnCreate " + label); }
};

// Has nothing to inject.
class Plain : public engine::Component {};

class ContainerInjection : public data_test::DataTest {
protected:
    ContainerInjection() {
        Journal().clear();
        // Takes no container, so the registration holds for the other containers that tests create
        // as well.
        engine::di::RegisterInjection<&Gauge::Construct>();
        types.Component<Gauge>("Gauge");
        types.Component<Plain>("Plain");
        container.Bind<Clock>();
        // Three gauges at different places: on the root, on an active child and on an inactive
        // child. Each has its own label, so a journal entry tells which one wrote it.
        assets.Resource("Props/Gauges", R"({
            "name": "Panel", "components": [{"type": "Gauge", "fields": {"_label": "panel"}}, {"type": "Plain"}],
            "children": [{"name": "Dial", "components": [{"type": "Gauge", "fields": {"_label": "dial"}}]},
                         {"name": "Spare", "active": false,
                          "components": [{"type": "Gauge", "fields": {"_label": "spare"}}]}]
        })");
        gauges = resources.LoadTemplate("Props/Gauges");
    }

    engine::data::TemplateRef gauges;
    // Declared after gauges, so it is destroyed before the template reference and before the
    // members of the base fixture.
    engine::di::Container container;
};

TEST_F(ContainerInjection, EachComponentIsConstructedOnceEvenWhenInjectedAgain) {
    GameObject& root = world.CreateObject("Root");
    Gauge& first = root.AddComponent<Gauge>();
    GameObject& hidden = world.CreateObject("Hidden", &root.GetTransform());
    hidden.SetActive(false);
    Gauge& second = hidden.AddComponent<Gauge>();
    // Has no Construct; injecting the tree must pass over it without an error.
    root.AddComponent<Plain>();

    engine::di::Container other;
    other.Bind<Clock>();
    container.Inject(root);
    container.Inject(root);
    // This container has a Clock of its own. If it injected again, first.clock would point there
    // and the count would be 2.
    other.Inject(root);
    // A single component can be injected too, and the same rule of one Construct applies.
    container.Inject(second);
    EXPECT_EQ(first.constructs, 1);
    EXPECT_EQ(second.constructs, 1) << "inactive objects are injected too";
    EXPECT_EQ(first.clock, &container.Resolve<Clock>()) << "by the first container that injected it";
}

TEST_F(ContainerInjection, ATemplateCopyIsInjectedBeforeAnyOfItsCallbacks) {
    engine::data::InstantiateParams params;
    params.beforeActivation = [](GameObject&) { Journal().push_back("caller's beforeActivation"); };
    GameObject* copy = container.InstantiateTemplate(gauges, params);
    ASSERT_NE(copy, nullptr);
    // Construct already sees "panel" and not the default "gauge", so the fields are filled before
    // injection. All three gauges are constructed before the caller's hook runs. Spare gets no
    // OnCreate because its object is inactive.
    EXPECT_THAT(Journal(), ElementsAre("+Clock", "Construct panel", "Construct dial", "Construct spare",
                                       "caller's beforeActivation", "OnCreate panel", "OnCreate dial"));
    EXPECT_EQ(copy->GetComponent<Gauge>()->clock, &container.Resolve<Clock>());
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(ContainerInjection, TheCopyGoesToTheDefaultSceneOrUnderTheDefaultParentUnlessAParentIsGiven) {
    engine::Scene& other = world.CreateScene("Other");
    container.SetDefaultScene(&other);
    EXPECT_EQ(container.InstantiateTemplate(gauges)->GetScene(), &other);

    GameObject& services = world.CreateObject("Services");
    GameObject& shelf = world.CreateObject("Shelf");
    container.SetDefaultParent(&services.GetTransform());
    // The default scene is still set at this point, so the default parent takes precedence over
    // it.
    EXPECT_EQ(container.InstantiateTemplate(gauges)->GetTransform().Parent(), &services.GetTransform());
    engine::data::InstantiateParams params;
    params.parent = &shelf.GetTransform();
    // The parent in params wins over both defaults, for this one call.
    EXPECT_EQ(container.InstantiateTemplate(gauges, params)->GetTransform().Parent(), &shelf.GetTransform());
}

TEST_F(ContainerInjection, ABindingToTheComponentOfANewTemplateCopy) {
    container.Bind<Gauge>().FromComponentInNewTemplate(gauges).NonLazy();
    EXPECT_THAT(Journal(), IsEmpty());
    // NonLazy has the copy made here. Clock is lazy, but it is created first because the gauges'
    // Construct needs it.
    container.Start();
    EXPECT_THAT(Journal(), ElementsAre("+Clock", "Construct panel", "Construct dial", "Construct spare",
                                       "OnCreate panel", "OnCreate dial"));
    Gauge& gauge = container.Resolve<Gauge>();
    EXPECT_EQ(gauge.label, "panel") << "the first of its kind in the copy";
    EXPECT_EQ(gauge.constructs, 1);
    EXPECT_TRUE(gauge.GetGameObject().ActiveInHierarchy());
    // True includes inactive objects, so the count is panel, dial and spare. A second copy, made
    // by Resolve, would give 6.
    EXPECT_EQ(world.FindObjectsOfType<Gauge>(true).size(), 3u) << "one copy only";
}

TEST_F(ContainerInjection, ATemplateWithoutTheComponentIsAResolveError) {
    assets.Resource("Props/Empty", R"({"name": "Empty", "components": [{"type": "Plain"}]})");
    // Binding succeeds even though the template has no Gauge; the error comes when the copy is
    // asked for one.
    container.Bind<Gauge>().FromComponentInNewTemplate(resources.LoadTemplate("Props/Empty"));
    EXPECT_THROW(container.Resolve<Gauge>(), ResolveError);
}

TEST_F(ContainerInjection, AConstructThatNeedsSomethingUnboundIsAResolveError) {
    engine::di::Container empty;
    GameObject& root = world.CreateObject("Root");
    root.AddComponent<Gauge>();
    // Nothing is bound in this container, so the Clock that Construct needs cannot be found.
    EXPECT_THROW(empty.Inject(root), ResolveError);
}

}  // namespace
}  // namespace di_test
