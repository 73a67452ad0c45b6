#include <cmath>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "game/player/CameraFollower.h"

namespace player_test {
namespace {

using engine::GameObject;
using Quorvane::Gameplay::CameraFollower;

constexpr float kFrame = 0.02f;  // t = 0.2 at the default rate of 10

float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// A camera at the origin looking down -z that trails a target 5 m ahead.
class CameraFollowerTest : public ::testing::Test {
protected:
    CameraFollowerTest() {
        target.GetTransform().SetPosition({0, 0, -5});
        camera.AddComponent<CameraFollower>().SetTarget(&target.GetTransform());
    }

    engine::Engine engine;
    engine::World& world = engine.GetWorld();
    GameObject& camera = world.CreateObject("Camera");
    GameObject& target = world.CreateObject("Target");
};

TEST_F(CameraFollowerTest, MovesAFifthOfTheWayEachFrameAndArrives) {
    engine.Frame(kFrame);
    EXPECT_NEAR(camera.GetTransform().Position().z, -1.0f, 1e-4f);
    for (int i = 0; i < 100; ++i)
        engine.Frame(kFrame);
    EXPECT_NEAR(camera.GetTransform().Position().z, -5.0f, 1e-3f);
}

// A quarter turn blended by t = 0.2: component-wise then normalised gives 17.09 degrees (a
// spherical blend would give 18); a target held as the negated quaternion is the same rotation
// and is reached the short way, not 360 degrees round.
TEST_F(CameraFollowerTest, TurnsByTheNormalisedBlendTheShortWay) {
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0));
    for (const float sign : {1.0f, -1.0f}) {
        SCOPED_TRACE(sign);
        camera.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        target.GetTransform().SetRotation(sign * quarterTurn);
        engine.Frame(kFrame);
        const glm::quat turned = camera.GetTransform().Rotation();
        EXPECT_NEAR(DegreesBetween(turned, glm::quat(1, 0, 0, 0)), 17.09f, 0.02f);
        EXPECT_NEAR(DegreesBetween(turned, quarterTurn), 72.91f, 0.02f) << "towards the target";
    }
    for (int i = 0; i < 100; ++i)
        engine.Frame(kFrame);
    EXPECT_LT(DegreesBetween(camera.GetTransform().Rotation(), quarterTurn), 0.05f);
}

}  // namespace
}  // namespace player_test
