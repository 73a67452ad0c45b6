/*
 * Checks the static helpers of Extensions and ComponentExtensions: resetting a local pose,
 * destroying children, switching objects on and off, refreshing a layout, replacing an image's
 * alpha and finding a map key by its value. The scene tests build their objects through the
 * fixture's Make, which puts a Probe on them, so lifecycle calls from several objects land in one
 * shared list. Tests that compare the list clear it first, so that it holds just the calls of the
 * step under test. The key lookups need no engine and run as plain tests.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/extensions/ComponentExtensions.h"
#include "game/framework/extensions/Extensions.h"

namespace framework_test {
namespace {

using Pellrune::Tools::Extensions::ComponentExtensions;
using Pellrune::Tools::Extensions::Extensions;

// Notes its lifecycle calls in a shared list.
class Probe final : public engine::Component {
public:
    explicit Probe(std::vector<std::string>& calls) : _calls(calls) {}
    void OnEnable() override { _calls.push_back(GetGameObject().Name() + " enabled"); }
    void OnDisable() override { _calls.push_back(GetGameObject().Name() + " disabled"); }
    void OnDestroy() override { _calls.push_back(GetGameObject().Name() + " destroyed"); }

private:
    // A reference, so that probes on different objects append to one list and the order between
    // objects can be compared.
    std::vector<std::string>& _calls;
};

class ExtensionsSceneTest : public ::testing::Test {
protected:
    std::vector<std::string> calls;  // before the engine: its teardown still reports here
    engine::Engine engine;
    engine::World& world = engine.GetWorld();

    // A null parent makes a root object. Building the object can already add entries to the list.
    engine::GameObject& Make(std::string name, engine::GameObject* parent = nullptr) {
        engine::GameObject& object =
            world.CreateObject(std::move(name), parent ? &parent->GetTransform() : nullptr);
        object.AddComponent<Probe>(calls);
        return object;
    }
};

TEST_F(ExtensionsSceneTest, LocalResetPutsTheObjectAtItsParentsPose) {
    engine::GameObject& parent = Make("parent");
    // The parent stands away from the origin and is turned, so a reset of the world pose instead
    // of the local one would fail the last check.
    parent.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    parent.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    engine::GameObject& child = Make("child", &parent);
    engine::Transform& transform = child.GetTransform();
    transform.SetLocalPosition({4.0f, -5.0f, 6.0f});
    transform.SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
    transform.SetLocalScale({2.0f, 0.5f, 3.0f});

    Extensions::LocalReset(transform);

    EXPECT_EQ(transform.LocalPosition(), glm::vec3(0.0f));
    // glm::quat takes w first, so this is the identity rotation.
    EXPECT_EQ(transform.LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(transform.LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(transform.Position(), parent.GetTransform().Position());
}

TEST_F(ExtensionsSceneTest, DestroyChildrenRemovesDirectChildrenInOrderAtTheEndOfTheFrame) {
    engine::GameObject& parent = Make("parent");
    engine::GameObject& first = Make("first", &parent);
    // Hangs from first, not from parent, so it is not in parent's child count of 2, but it must
    // still go when first goes.
    Make("grandchild", &first);
    Make("second", &parent);
    calls.clear();

    Extensions::DestroyChildren(parent.GetTransform());
    EXPECT_TRUE(calls.empty()) << "nothing goes before the frame ends";
    // Destruction is deferred, so code that walks the children right after DestroyChildren still
    // finds them.
    EXPECT_EQ(parent.GetTransform().ChildCount(), 2);

    engine.Frame(0.02f);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
    // An earlier place in the list is an earlier call. If "first destroyed" were missing, find
    // would give end(), which is less than nothing, and the check would fail.
    EXPECT_LT(std::find(calls.begin(), calls.end(), "first destroyed"),
              std::find(calls.begin(), calls.end(), "second destroyed"));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "grandchild destroyed"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "parent destroyed"), calls.end());
}

TEST_F(ExtensionsSceneTest, ActivateAndDeactivateSwitchTheObjectNotTheComponent) {
    engine::GameObject& object = Make("door");
    Probe& probe = *object.GetComponent<Probe>();
    calls.clear();

    ComponentExtensions::Deactivate(probe);
    EXPECT_FALSE(object.ActiveSelf());
    ComponentExtensions::Activate(probe);
    EXPECT_TRUE(object.ActiveSelf());
    // The probe hears of the switch through its object: one disable and one enable, with nothing
    // repeated.
    EXPECT_EQ(calls, (std::vector<std::string>{"door disabled", "door enabled"}));

    // A disabled component stays disabled: only its object is switched.
    probe.SetEnabled(false);
    ComponentExtensions::Deactivate(probe);
    ComponentExtensions::Activate(probe);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(probe.Enabled());
}

TEST_F(ExtensionsSceneTest, ActivateUnderAnInactiveParentLeavesTheObjectHidden) {
    engine::GameObject& parent = Make("parent");
    engine::GameObject& child = Make("child", &parent);
    // The child is switched off by its own flag before the parent goes off, so Activate has
    // something to change. ActiveSelf is that flag alone, while ActiveInHierarchy also depends on
    // the parent.
    ComponentExtensions::Deactivate(*child.GetComponent<Probe>());
    parent.SetActive(false);

    ComponentExtensions::Activate(*child.GetComponent<Probe>());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
}

// Notes each layout it is asked for.
class LayoutProbe final : public engine::Component, public engine::ui::ILayoutController {
public:
    explicit LayoutProbe(int& layouts) : _layouts(layouts) {}
    void SetLayout() override { ++_layouts; }

private:
    int& _layouts;
};

TEST_F(ExtensionsSceneTest, RefreshLayoutLaysOutAtOnceWhenHardElseAtTheLayoutPass) {
    engine::GameObject& panel = Make("panel");
    auto& rect = panel.AddComponent<engine::ui::RectTransform>();
    int layouts = 0;
    panel.AddComponent<LayoutProbe>(layouts);
    Extensions::RefreshLayout(rect, true);
    EXPECT_EQ(layouts, 1);
    Extensions::RefreshLayout(rect, false);
    // The soft refresh has only queued the rect, so the count stays at 1 until RunPending works
    // through the queue.
    EXPECT_EQ(layouts, 1);
    engine::ui::LayoutRebuilder::RunPending();
    EXPECT_EQ(layouts, 2);
}

TEST_F(ExtensionsSceneTest, SetColorAlphaAndFadeKeepTheColourAndReplaceTheAlpha) {
    auto& image = Make("image").AddComponent<engine::ui::Image>();
    // The four channels all differ, so a swapped or overwritten colour channel would show in the
    // comparisons.
    image.SetColor({0.25f, 0.5f, 0.75f, 1.0f});
    Extensions::SetColorAlpha(image, 0.4f);
    EXPECT_EQ(image.Color(), glm::vec4(0.25f, 0.5f, 0.75f, 0.4f));
    Extensions::Fade(image, 0.0f);
    EXPECT_EQ(image.Color(), glm::vec4(0.25f, 0.5f, 0.75f, 0.0f));
}

TEST(ExtensionsTryGetKeyTest, FindsTheFirstKeyInEnumerationOrder) {
    // Two keys hold the value 2 and cellar is listed first, so the answer barn shows that the
    // map's sorted order decides, not the order of the list.
    const std::map<std::string, int> slots{{"cellar", 2}, {"attic", 7}, {"barn", 2}};
    std::string key;
    EXPECT_TRUE(Extensions::TryGetKey(slots, 2, key));
    EXPECT_EQ(key, "barn");  // the map enumerates attic, barn, cellar
    EXPECT_TRUE(Extensions::TryGetKey(slots, 7, key));
    EXPECT_EQ(key, "attic");
}

TEST(ExtensionsTryGetKeyTest, AMissResetsTheKeyToItsDefault) {
    const std::map<int, std::string> names{{1, "key"}, {2, "fuse"}};
    // Starts at 99 so that the 0 below can only have been written by the failed lookup.
    int key = 99;
    EXPECT_FALSE(Extensions::TryGetKey(names, std::string("crank"), key));
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(Extensions::TryGetKey(std::map<int, std::string>{}, std::string("key"), key));
}

}  // namespace
}  // namespace framework_test
