/*
 * Checks how the first-person controller turns raw device input into walking, looking, footsteps
 * and crouching. Each test gets a test room with the player settled on its floor, sets the state
 * of a virtual device or moves the body, runs frames, and reads the controller. Input takes effect
 * only when a frame runs, so every change is followed by at least one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputModule.h"
#include "game/player/FPSController.h"
#include "game/player/Player.h"
#include "support/GameHarness.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using Quorvane::Gameplay::FPSController;

// The test room with the player standing at its start point.
class FirstPersonTest : public ::testing::Test {
protected:
    FirstPersonTest() : game(room.Dir(), "Active_Level") {
        // Waits at most 900 frames for the player to exist. EXPECT is used because GoogleTest's
        // ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(game.RunUntil([this] { return Controller() != nullptr; }, 900));
        EXPECT_TRUE(CloseWindows(game)) << "the level starts under its windows";
        game.Frames(30);  // settle on the floor
    }

    // Looked up afresh on each call and null until the level has made the player, which is what
    // the constructor waits for.
    FPSController* Controller() { return game.Engine().GetWorld().FindObjectOfType<FPSController>(); }
    engine::input::InputModule& Input() { return game.Program().Input(); }
    engine::Transform& Body() { return Controller()->GetTransform(); }
    // Mouse motion that the look processors turn into `degrees` of pitch (y is negated, scaled by 0.05).
    void Pitch(float degrees) {
        // For 40 degrees this adds -40 / 0.05 = -800 in y; the frame that follows consumes it.
        Input().GetMouse().AddDelta(glm::vec2(0.0f, -degrees / 0.05f));
        game.Frames(1);
    }

    TestRoomAssets room;
    test_support::GameHarness game;
};

TEST_F(FirstPersonTest, AHalfPushedStickWalksAtHalfSpeed) {
    // 0.525 is half way through the stick's dead zone band (0.125 .. 0.925).
    Input().GetGamepad().SetStick("leftStick", glm::vec2(0.0f, 0.525f));
    // Two frames let the walk get going before the start position is taken.
    game.Frames(2);
    const glm::vec3 start = Body().Position();
    game.Frames(60);
    // (0.525 - 0.125) / (0.925 - 0.125) = 0.5, half of the full speed of 3. The 60 frames make one
    // second, so distance and speed are the same number.
    EXPECT_NEAR(glm::length(Body().Position() - start), 1.5f, 0.05f);
    EXPECT_NEAR(Controller()->Speed(), 1.5f, 1e-3f);
    EXPECT_TRUE(Controller()->IsMoving());
}

TEST_F(FirstPersonTest, DiagonalKeysWalkAtFullSpeedNotFaster) {
    Input().GetKeyboard().SetKey("w", true);
    Input().GetKeyboard().SetKey("d", true);
    game.Frames(2);
    const glm::vec3 start = Body().Position();
    game.Frames(60);
    // Two keys simply added would give 3 * 1.414, about 4.24.
    EXPECT_NEAR(glm::length(Body().Position() - start), 3.0f, 0.05f);
}

TEST_F(FirstPersonTest, PitchWrapsBeforeItIsClamped) {
    Pitch(400.0f);
    EXPECT_FLOAT_EQ(Controller()->CameraTargetPitch(), 40.0f) << "400 wraps to 40, not 89";
    // Each step starts from the clamped pitch: 40 + 100 = 140 is cut to 89, then 89 - 200 = -111
    // to -89, and -89 - 400 gives the -489 below.
    Pitch(100.0f);
    EXPECT_FLOAT_EQ(Controller()->CameraTargetPitch(), 89.0f);
    Pitch(-200.0f);
    EXPECT_FLOAT_EQ(Controller()->CameraTargetPitch(), -89.0f);
    Pitch(-400.0f);
    EXPECT_FLOAT_EQ(Controller()->CameraTargetPitch(), -89.0f) << "-489 wraps to -129, then clamps";
}

TEST_F(FirstPersonTest, FootstepsOnlyWhileWalkingUpright) {
    std::vector<std::string> steps;
    Controller()->OnFootstepped.Subscribe([&](const std::string& tag) { steps.push_back(tag); });
    game.Frames(10);
    EXPECT_TRUE(steps.empty()) << "standing still";

    Input().GetKeyboard().SetKey("w", true);
    game.Frames(10);
    // Two of the ten frames are allowed for getting under way.
    EXPECT_GE(steps.size(), 8u) << "once per walking frame";

    steps.clear();
    game.Engine().GetWorld().FindObjectOfType<Quorvane::Gameplay::Player>()->IsCrouch = true;
    game.Frames(10);
    EXPECT_TRUE(steps.empty()) << "crouching";
}

TEST_F(FirstPersonTest, ALowCeilingKeepsThePlayerCrouched) {
    FPSController& controller = *Controller();
    controller.SitDown();
    // The test level's low ceiling hangs 1.4 m above the floor around (-8, 6).
    Body().SetPosition(glm::vec3(-8.0f, 0.05f, 6.0f));
    game.Frames(5);
    // The crouched capsule of 1.2 m fits under the 1.4 m ceiling, the standing one of 1.8 m does
    // not, so the refusal must leave the height alone.
    EXPECT_FALSE(controller.TryStandUp());
    EXPECT_NEAR(controller.Capsule()->Height(), 1.2f, 1e-4f);

    Body().SetPosition(glm::vec3(0.0f, 0.05f, 6.0f));
    game.Frames(5);
    EXPECT_TRUE(controller.TryStandUp()) << "the floor under the feet is no ceiling";
    EXPECT_NEAR(controller.Capsule()->Height(), 1.8f, 1e-4f);
}

}  // namespace
}  // namespace play_test
