/*
 * Checks small scene components and static helpers inside a running engine, from objects shown per
 * platform to generated ids, a look-at turn and the device identifier. Components are built from
 * scene data or added by hand, and stepping frames moves time on. The cursor wish and the device
 * identifier are static state that outlives a test, so those two tests also mind what they leave
 * behind.
 */
#include <regex>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/platform/DeviceInfo.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/Cursor.h"
#include "game/framework/components/DynamicLookAt.h"
#include "game/framework/components/GpuInctancingEnabler.h"
#include "game/framework/components/LookAtCamera.h"
#include "game/framework/components/PlatformObjectsActivator.h"
#include "game/framework/components/TestGraph.h"
#include "game/framework/components/UniqueId.h"
#include "game/framework/tools/DeviceInfoProvider.h"
#include "game/framework/tools/PlatformMediator.h"
#include "tests/game/ui/HelperFixture.h"

namespace framework_test {
namespace {

using helper_test::json;
using Quorvane::Tools::DynamicLookAt;
using Quorvane::Tools::PlatformMediator;
using Quorvane::Tools::PlatformObjectsActivator;
using Quorvane::Tools::UniqueId;

class SceneUtilityComponentsTest : public helper_test::HelperFixture {
protected:
    engine::World& world = engine.GetWorld();

    // Searches below the activator, so Activator has to run first in the test.
    engine::GameObject& Named(const std::string& name) {
        return world.FindObjectOfType<PlatformObjectsActivator>(true)
            ->GetTransform()
            .Find(name)
            ->GetGameObject();
    }
    // Three objects, "Both" in both lists, under an activator built from scene data.
    PlatformObjectsActivator& Activator() {
        // The refs in both lists point to the ids of the children. "Both" starts inactive, so
        // finding it shown later proves that the activator did it.
        engine::GameObject& root = Build(json::parse(R"({
          "name": "Platforms",
          "components": [{"type": "PlatformObjectsActivator", "fields": {
            "_desktopObjects": [{"ref": "desktop"}, {"ref": "both"}],
            "_mobileObjects": [{"ref": "mobile"}, {"ref": "both"}]}}],
          "children": [{"name": "Desktop", "id": "desktop"}, {"name": "Mobile", "id": "mobile"},
                       {"name": "Both", "id": "both", "active": false}]
        })"));
        return *root.GetComponent<PlatformObjectsActivator>();
    }
    bool Active(const std::string& name) { return Named(name).ActiveSelf(); }
};

TEST_F(SceneUtilityComponentsTest, PlatformObjectsShowTheDesktopSetHereAtTheFirstFrame) {
    Activator();
    // Mobile is surely shown before the frame, so finding it hidden afterwards is the activator's
    // work.
    Named("Mobile").SetActive(true);
    engine.Frame(0.02f);
    EXPECT_TRUE(Active("Desktop"));
    EXPECT_FALSE(Active("Mobile"));
    EXPECT_FALSE(Active("Both")) << "the mobile list goes second";
}

TEST_F(SceneUtilityComponentsTest, OnAPhoneTheMobileSetShowsAndAnObjectInBothListsEndsShown) {
    PlatformObjectsActivator& activator = Activator();
    // The desktop list is hidden first and the mobile list shown second, so "Both" goes off and
    // then on. The other order would leave it hidden.
    activator.Apply(true);
    EXPECT_FALSE(Active("Desktop"));
    EXPECT_TRUE(Active("Mobile"));
    EXPECT_TRUE(Active("Both"));
}

TEST_F(SceneUtilityComponentsTest, GpuInstancingGivesTheRendererAnEmptyBlock) {
    engine::GameObject& object = world.CreateObject("Mesh");
    // Kept inactive while it is put together, so that the enabler takes effect at SetActive(true),
    // when the renderer and its old block are in place.
    object.SetActive(false);
    auto& renderer = object.AddComponent<engine::render::MeshRenderer>();
    engine::render::MaterialPropertyBlock block;
    block.SetFloat(1, 1.0f);
    renderer.SetPropertyBlock(block);
    object.AddComponent<Quorvane::Tools::GpuInctancingEnabler>();
    object.SetActive(true);
    EXPECT_TRUE(renderer.HasPropertyBlock());
    // The local block still holds the float set above, so it can be empty only if this call
    // replaces its content.
    renderer.GetPropertyBlock(block);
    EXPECT_TRUE(block.IsEmpty()) << "a new block, not the one it had";

    world.CreateObject("Bare").AddComponent<Quorvane::Tools::GpuInctancingEnabler>();
    EXPECT_TRUE(log.Contains("GpuInctancingEnabler on 'Bare' needs a MeshRenderer"));
}

TEST_F(SceneUtilityComponentsTest, GenerateIdTwiceGivesTwoIdsUnderTheScenesName) {
    engine::Scene& level = world.CreateScene("Active_Level");
    // Made active before the object is created and the ids are generated, because the ids must
    // begin with this scene's name.
    world.SetActiveScene(level);
    UniqueId& unique = world.CreateObject("Marker").AddComponent<UniqueId>();
    unique.GenerateId();
    const std::string first = unique.Id;
    unique.GenerateId();
    // After the scene name comes a random UUID: its third group starts with the version digit 4
    // and its fourth with a variant digit 8, 9, a or b. With 32 hex digits and 4 hyphens it is 36
    // characters long.
    const std::regex form("Active_Level_[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    EXPECT_TRUE(std::regex_match(unique.Id, form)) << unique.Id;
    EXPECT_EQ(unique.Id.size(), std::string("Active_Level_").size() + 36);
    EXPECT_NE(first, unique.Id);
}

TEST_F(SceneUtilityComponentsTest, TestGraphAddsAKeyOfTimeAndDepthEachFrame) {
    engine::GameObject& object =
        WithComponent("TestGraph", json::parse(R"({"_curve": {"keys": [{"time": 0, "value": 7}]}})"));
    const auto& graph = *object.GetComponent<Quorvane::Tools::TestGraph>();
    for (int i = 1; i <= 3; ++i) {
        // Moved before the frame, so the key takes the new depth: the second round adds value -2
        // at time 1.
        object.GetTransform().SetPosition({0, 0, -static_cast<float>(i)});
        engine.Frame(0.5f);
    }
    ASSERT_EQ(graph.Curve().Length(), 4) << "the key from the scene and one a frame";
    EXPECT_FLOAT_EQ(graph.Curve().Keys()[3].time, 1.5f);
    // Halfway between the scene's key (0, 7) and the first frame's key (0.5, -1): (7 - 1) / 2 = 3.
    EXPECT_FLOAT_EQ(graph.Curve().Evaluate(0.25f), 3.0f);
    // Halfway between the keys (1, -2) and (1.5, -3).
    EXPECT_FLOAT_EQ(graph.Curve().Evaluate(1.25f), -2.5f);
    // Under the pause time stays at 1.5, where the curve already has a key.
    Pause(true);
    engine.Frame(0.5f);
    EXPECT_EQ(graph.Curve().Length(), 4) << "no second key at a time already keyed";
}

TEST_F(SceneUtilityComponentsTest, DynamicLookAtEndsFacingATargetThatMoved) {
    engine::Transform& turret = world.CreateObject("Turret").GetTransform();
    engine::Transform& target = world.CreateObject("Target").GetTransform();
    target.SetPosition({5, 0, 0});
    DynamicLookAt lookAt;
    engine::tween::Tween turn = lookAt.AnimateLookAt(turret, target, 1.0f);
    EXPECT_TRUE(turn.IsActive());
    Frames(5, 0.1f);
    const glm::vec3 halfway = turret.Forward();
    EXPECT_GT(halfway.x, 0.1f) << "turning from -z towards +x";
    EXPECT_LT(halfway.x, 0.999f);
    target.SetPosition({0, 0, 5});  // moves behind the turret during the turn
    // Eleven steps of 0.1 make 1.1 seconds, past the one second of the turn even if the sum of the
    // steps is rounded a little low.
    Frames(6, 0.1f);
    EXPECT_FALSE(turn.IsActive());
    // For two unit vectors a dot product of 1 means the same direction. A turn fixed on the
    // target's first position would end facing +x and give 0.
    EXPECT_NEAR(glm::dot(turret.Forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-5f);

    // A second turn replaces the first; a turning object that goes takes its turn with it.
    lookAt.AnimateLookAt(turret, target, 1.0f);
    engine::tween::Tween second = lookAt.AnimateLookAt(turret, target, 1.0f);
    world.Destroy(turret.GetGameObject());
    // Only 0.2 of the turn's 1 second passes, so it ends because its object is gone and not
    // because it is complete.
    Frames(2, 0.1f);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(SceneUtilityComponentsTest, CursorWishesAreNotedAndLeaveTheWindowsLockAlone) {
    ASSERT_FALSE(PlatformMediator::IsMobile());
    const bool locked = engine::window::Cursor::Locked();
    // The wish is the opposite of the real lock, so a wish passed on to the window would show.
    PlatformMediator::SetCursorState(!locked);
    EXPECT_EQ(PlatformMediator::CursorLockState, !locked);
    EXPECT_EQ(engine::window::Cursor::Locked(), locked) << "Program::UpdateCursor owns the lock";
    PlatformMediator::SetCursorState(false);
    EXPECT_FALSE(PlatformMediator::CursorLockState);
}

TEST(DeviceInfoProviderTest, GivesTheEnginesDeviceIdentifier) {
    // Kept so that the last line can put it back for later tests; the identifier is shared by the
    // whole process.
    const std::string real = engine::platform::DeviceInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(Quorvane::Tools::DeviceInfoProvider::GetDeviceId(), real);
    engine::platform::DeviceInfo::SetDeviceUniqueIdentifier("0123456789abcdef0123456789abcdef");
    // The new value must come through although the provider was asked before, so it may not hold
    // on to its first answer.
    EXPECT_EQ(Quorvane::Tools::DeviceInfoProvider::GetDeviceId(), "0123456789abcdef0123456789abcdef");
    engine::platform::DeviceInfo::SetDeviceUniqueIdentifier(real);
}

}  // namespace
}  // namespace framework_test
