/*
 * Drives the player's FPSController with look events, key presses and frames, and checks turning,
 * walking, falling, crouching and headroom. A look acts inside the raised event, while walking and
 * falling need frames, so those tests run Frames or Seconds before they read a position. Two
 * player flags recur: IsLocked stops looking and gravity, whereas LockedMovement stops the body
 * but lets looking and the growth of fall speed go on. Crouching changes the capsule at once and
 * the camera over time.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/physics/BoxCollider.h"
#include "tests/game/player/PlayerFixture.h"

namespace player_test {
namespace {

// The change in vertical speed over one frame: -9.81 * 0.02 = -0.1962 m/s.
constexpr float kGravityStep = -9.81f * kFrame;

bool Near(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
    return glm::all(glm::epsilonEqual(a, b, tolerance));
}

// The player standing on the floor at the origin, facing -z: the template's 1.8 m capsule with the
// camera target 1.6 m up, and the config's speeds (walk 3, crouch 1).
class FPSControllerTest : public PlayerFixture {
protected:
    FPSControllerTest() { BuildPlayer(); }

    FPSController& Controller() const { return *player->FpsController(); }
    // Raises the input event itself, so no mouse is needed and the turn is done when the call
    // returns.
    void Look(float dx, float dy) { inputService.RotationInputReceivedEvent.Raise(glm::vec2(dx, dy)); }
    float CameraHeight() const { return player->CameraTarget()->LocalPosition().y; }
};

TEST_F(FPSControllerTest, PositiveLookDeltasTurnRightAndTiltDown) {
    Look(90.0f, 30.0f);
    EXPECT_TRUE(Near(Body().Forward(), {1, 0, 0})) << "from -z a right turn faces +x";
    EXPECT_FLOAT_EQ(Controller().CameraTargetPitch(), 30.0f);
    // At 30 degrees down the forward vector's y is -sin(30), or -0.5; the limit leaves a little
    // room for rounding.
    EXPECT_LT(player->CameraTarget()->Forward().y, -0.49f) << "positive pitch looks down";
}

TEST_F(FPSControllerTest, TheBodyTurnsAboutItsOwnUpAxis) {
    // A tilted container: a turn about world up would tilt the body's up axis away from it.
    engine::Transform& container = *Body().Parent();
    container.SetEulerAngles({20, 0, 0});
    // Taken after the container is tilted, so it is the body's slanted axis and not world up.
    const glm::vec3 up = Body().Up();
    Look(90.0f, 0.0f);
    EXPECT_TRUE(Near(Body().Up(), up));
    EXPECT_TRUE(Near(Body().Forward(), container.Right()));
}

TEST_F(FPSControllerTest, LookingIsIgnoredOnlyWhileLocked) {
    struct Case {
        const char* name;
        bool locked;
        bool movementLocked;
        bool looks;
    };
    const Case cases[] = {
        {"free", false, false, true}, {"movement locked", false, true, true}, {"locked", true, false, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        player->IsLocked = test.locked;
        player->LockedMovement = test.movementLocked;
        // The three cases share one player, so the pitch goes back to 0 each time. The body keeps
        // its turn, which is why the heading is compared with the rotation saved just below.
        Controller().ResetTargetPitch();
        const glm::quat body = Body().Rotation();
        Look(45.0f, 10.0f);
        EXPECT_EQ(Controller().CameraTargetPitch(), test.looks ? 10.0f : 0.0f);
        // The saved rotation applied to the forward axis is the old heading. Still being near it
        // means that the look was ignored.
        EXPECT_EQ(Near(Body().Forward(), body * engine::Transform::kForward), !test.looks);
    }
}

TEST_F(FPSControllerTest, WalkingSpeedFollowsThePosture) {
    struct Case {
        const char* name;
        bool crouch;
        float speed;
    };
    for (const Case& test : {Case{"upright", false, 3.0f}, Case{"crouched", true, 1.0f}}) {
        SCOPED_TRACE(test.name);
        player->IsCrouch = test.crouch;
        input.GetKeyboard().SetKey("w", true);
        // Two frames go by before the start is measured, so the key press has already reached the
        // movement.
        Frames(2);
        const glm::vec3 start = Body().Position();
        Seconds(1.0f);
        input.GetKeyboard().SetKey("w", false);
        // No frame has run since the key was released, so this is still the speed of the last
        // walking frame.
        EXPECT_NEAR(Controller().Speed(), test.speed, 1e-4f);
        EXPECT_NEAR(start.z - Body().Position().z, test.speed, 0.02f);
        // Lets the release take effect before the next posture is tried.
        Frames(2);
    }
}

TEST_F(FPSControllerTest, AMovementLockStopsCountingAsMovingButKeepsTheSpeed) {
    input.GetKeyboard().SetKey("w", true);
    Frames(5);
    ASSERT_TRUE(Controller().IsMoving());
    player->LockedMovement = true;
    Frames(5);
    EXPECT_FALSE(Controller().IsMoving());
    EXPECT_FLOAT_EQ(Controller().Speed(), 3.0f) << "the last move's speed stays";
    player->LockedMovement = false;
    player->IsLocked = true;
    // No frame runs between changing the flags and this check, so the answer has to follow the
    // current flags and the key still held, not a result kept from the last frame.
    EXPECT_TRUE(Controller().IsMoving()) << "a full lock does not stop the hearing";
}

TEST_F(FPSControllerTest, OnTheGroundTheFallRestartsFromMinusTwoEachFrame) {
    ASSERT_TRUE(Controller().IsGrounded);
    Frames(20);
    // The speed is set to -2 and then gets one frame of gravity, giving -2.1962. If it added up
    // over the 20 frames it would be almost 4 m/s faster.
    EXPECT_NEAR(Controller().VerticalVelocity(), -2.0f + kGravityStep, 1e-4f);
}

TEST_F(FPSControllerTest, GravityGrowsWhileMovementIsLockedAndFallsAtTheFirstMove) {
    player->LockedMovement = true;
    Body().SetPosition({0, 5, 0});
    Frames(1);
    // The baseline already holds one locked frame of gravity, so the checks below count steps from
    // here and need not know the speed before it.
    const float first = Controller().VerticalVelocity();
    Frames(10);
    EXPECT_NEAR(Controller().VerticalVelocity(), first + 10 * kGravityStep, 1e-4f);
    EXPECT_FLOAT_EQ(Body().Position().y, 5.0f) << "the body does not move while locked";

    player->LockedMovement = false;
    Frames(1);
    // Ten locked frames and the first free one make eleven steps. The body moves with the speed
    // after that frame's gravity, and for one frame's time only.
    const float falling = first + 11 * kGravityStep;
    EXPECT_NEAR(Body().Position().y, 5.0f + falling * kFrame, 1e-4f);
}

TEST_F(FPSControllerTest, WhileLockedGravityStandsStill) {
    player->IsLocked = true;
    Body().SetPosition({0, 5, 0});
    const float before = Controller().VerticalVelocity();
    Frames(10);
    // A full lock freezes the vertical speed as well, so the player does not drop with a stored-up
    // speed when it is released.
    EXPECT_FLOAT_EQ(Controller().VerticalVelocity(), before);
    EXPECT_FLOAT_EQ(Body().Position().y, 5.0f);
}

// The camera target eases from 1.6 m to crouch height less the 0.2 m offset over 0.25 s (out-quad).
TEST_F(FPSControllerTest, CrouchingEasesTheCameraDownAndBack) {
    ASSERT_FLOAT_EQ(CameraHeight(), 1.6f);
    Controller().SitDown();
    // The capsule has its crouched height as soon as the call returns; only the camera takes time.
    EXPECT_NEAR(Controller().Capsule()->Height(), 1.2f, 1e-5f);
    Frames(6);  // 0.12 s: 1 - (1 - 0.48)^2 = 0.7296 of the way
    EXPECT_NEAR(CameraHeight(), 1.6f - 0.6f * 0.7296f, 2e-3f);
    // Thirteen frames make 0.26 s, just past the 0.25 s ease, so the camera has reached 1.2 - 0.2
    // = 1.0 m.
    Frames(7);
    EXPECT_NEAR(CameraHeight(), 1.0f, 1e-4f);

    Controller().StandUp();
    Frames(13);
    EXPECT_NEAR(CameraHeight(), 1.6f, 1e-4f);
    EXPECT_NEAR(Controller().Capsule()->Height(), 1.8f, 1e-5f);
}

// Headroom is how far a sphere of the capsule's radius rises from the feet before it meets the
// ceiling; standing needs more than the normal height of 1.8.
TEST_F(FPSControllerTest, StandsUpOnlyWithMoreHeadroomThanItsHeight) {
    struct Case {
        float headroom;
        bool stands;
    };
    const Case cases[] = {{1.3f, false}, {1.75f, false}, {1.85f, true}, {2.5f, true}};
    const float radius = Controller().Capsule()->Radius();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.headroom);
        // A case that stood up leaves the player upright, so each round crouches again first.
        Controller().SitDown();
        GameObject& ceiling = world.CreateObject("Ceiling");
        // The sphere starts centred on the feet with its top one radius higher, so its top meets
        // the ceiling after rising by exactly the headroom.
        const float underside = Body().Position().y + radius + test.headroom;
        // The box is 0.2 m thick, so its centre lies 0.1 m above its underside.
        ceiling.GetTransform().SetPosition({0, underside + 0.1f, 0});
        ceiling.AddComponent<engine::physics::BoxCollider>().SetSize({4, 0.2f, 4});
        EXPECT_EQ(Controller().TryStandUp(), test.stands);
        EXPECT_NEAR(Controller().Capsule()->Height(), test.stands ? 1.8f : 1.2f, 1e-5f);
        // Removed at once because no frame runs between the cases; a low ceiling left behind would
        // keep the next case from standing.
        world.DestroyImmediate(ceiling);
    }
}

TEST_F(FPSControllerTest, WithCollisionsOffTheBodyFallsThroughTheFloor) {
    Controller().SetDetectCollisions(false);
    Seconds(0.5f);
    EXPECT_LT(Body().Position().y, -0.5f);
    Controller().SetDetectCollisions(true);
    // The body is below the floor by now and has to be put back above it before it can land again.
    Body().SetPosition({0, 1, 0});
    Seconds(1.0f);
    EXPECT_TRUE(Controller().IsGrounded);
    EXPECT_NEAR(Body().Position().y, 0.0f, 0.05f);
}

}  // namespace
}  // namespace player_test
