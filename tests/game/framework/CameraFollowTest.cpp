// Components that keep the main camera hold it weakly and find the next one once it has gone, as a
// level reload does to the player's camera: the camera is destroyed, a new one is made, and each
// follows the new one without crashing.
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "game/framework/components/LookAtCamera.h"
#include "game/framework/tools/MyUtils.h"
#include "game/ui/helpers/HealthBarDrawer.h"
#include "game/ui/pointer/OnScreenPointerController.h"
#include "tests/game/ui/HelperFixture.h"

namespace framework_test {
namespace {

using helper_test::json;
using Quorvane::Tools::MyUtils;

class CameraFollowTest : public helper_test::HelperFixture {
protected:
    engine::World& world = engine.GetWorld();

    engine::render::Camera& MainCamera(const glm::vec3& position, const glm::vec3& degrees = glm::vec3(0.0f)) {
        engine::GameObject& object = world.CreateObject("Main Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition(position);
        // The angles are Euler degrees about x, y and z; glm::quat takes them in radians.
        object.GetTransform().SetRotation(glm::quat(glm::radians(degrees)));
        return object.AddComponent<engine::render::Camera>();
    }
    // Destroys the camera at the end of a frame, then runs a frame without any.
    void Lose(engine::render::Camera& camera) {
        world.Destroy(camera.GetGameObject());
        Frames(2, 0.02f);
    }
    // Compares directions only, never positions: the billboard must look opposite to the camera's
    // view wherever it stands. Forward alone would let it spin about that axis, so Up is compared
    // as well to catch a missing roll.
    static void ExpectFacing(const engine::Transform& billboard, const engine::render::Camera& camera) {
        const engine::Transform& view = camera.GetTransform();
        EXPECT_NEAR(glm::dot(billboard.Forward(), -view.Forward()), 1.0f, 1e-5f) << "faces back at the viewer";
        EXPECT_NEAR(glm::dot(billboard.Up(), view.Up()), 1.0f, 1e-5f) << "leans with the camera";
    }
};

// The lookup gives null both before the first camera and between two cameras, so callers must
// handle null on any frame during a reload.
TEST_F(CameraFollowTest, MyUtilsCameraIsTheMainCameraAndTheNextOneOnceItIsGone) {
    EXPECT_EQ(MyUtils::Camera(), nullptr);
    engine::render::Camera& first = MainCamera({0, 0, 0});
    EXPECT_EQ(MyUtils::Camera(), &first);
    Lose(first);
    EXPECT_EQ(MyUtils::Camera(), nullptr);
    engine::render::Camera& second = MainCamera({0, 0, 0});
    EXPECT_EQ(MyUtils::Camera(), &second);
}

TEST_F(CameraFollowTest, LookAtCameraFacesTheViewerAndFollowsTheNextCamera) {
    // Pitch, yaw and roll are all non-zero, and the billboard stands off the camera's axis.
    // Turning towards the camera's position, or ignoring its roll, would fail the check.
    engine::render::Camera& first = MainCamera({0, 1, 5}, {-20, 30, 10});
    engine::GameObject& billboard = WithComponent("LookAtCamera", json::object());
    billboard.GetTransform().SetPosition({2, 1, -3});
    Frames(1, 0.02f);
    ExpectFacing(billboard.GetTransform(), first);

    Lose(first);
    engine::render::Camera& second = MainCamera({0, 0, 0}, {10, -120, -5});
    Frames(1, 0.02f);
    EXPECT_EQ(billboard.GetComponent<Quorvane::LookAtCamera>()->MainCamera(), &second);
    ExpectFacing(billboard.GetTransform(), second);
}

// The bar's forward runs from the camera to the bar, so it depends on position, unlike
// LookAtCamera. With the camera at the origin and the bar at (0, 0, -5) it is (0, 0, -1), which is
// also where an unrotated camera looks. The second camera, at (-5, 0, -5), gives (1, 0, 0) without
// being rotated, so only its position can explain the turn.
TEST_F(CameraFollowTest, AHealthBarTurnsFromTheNextCamera) {
    engine::render::Camera& first = MainCamera({0, 0, 0});
    engine::GameObject& bar = WithComponent("HealthBarDrawer", json::object());
    bar.GetTransform().SetPosition({0, 0, -5});
    Frames(1, 0.02f);
    EXPECT_NEAR(glm::dot(bar.GetTransform().Forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-5f);

    Lose(first);
    MainCamera({-5, 0, -5});
    Frames(1, 0.02f);
    EXPECT_NEAR(glm::dot(bar.GetTransform().Forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-5f);
}

TEST_F(CameraFollowTest, ThePointerControllerHandsOnTheNextCamera) {
    engine::render::Camera& first = MainCamera({0, 0, 0});
    auto& controller =
        *WithComponent("OnScreenPointerController", json::object()).GetComponent<Quorvane::UI::OnScreenPointerController>();
    EXPECT_EQ(controller.playerCamera(), &first);
    Lose(first);
    EXPECT_EQ(controller.playerCamera(), nullptr);
    // No frame runs between making this camera and asking for it, so the controller has to look it
    // up when called and not in an update.
    engine::render::Camera& second = MainCamera({0, 0, 0});
    EXPECT_EQ(controller.playerCamera(), &second);
}

}  // namespace
}  // namespace framework_test
