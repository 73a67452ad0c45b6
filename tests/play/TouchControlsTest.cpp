#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/InputModule.h"
#include "engine/platform/Screen.h"
#include "game/enemies/Enemy.h"
#include "game/player/FPSController.h"
#include "game/player/Player.h"
#include "game/player/input/InputService.h"
#include "game/player/input/onscreen/TouchControls.h"
#include "support/GameHarness.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using Quorvane::Gameplay::FPSController;
using Quorvane::Gameplay::Player;

// Screen points of the controls at 1920 x 1080 (UI/TouchControls): the stick's centre and its
// ring's radius, and the buttons' centres. The middle of the right half is clear of them.
constexpr glm::vec2 kStick{280, 260};
constexpr float kStickRadius = 150.0f;
constexpr glm::vec2 kInteract{1920 - 230, 250};
constexpr glm::vec2 kCrouch{1920 - 170, 470};
constexpr glm::vec2 kRightHalf{1300, 700};
constexpr glm::vec2 kLeftHalf{700, 700};

// atan2 keeps its precision where acos of a dot near 1 does not.
float DegreesBetween(const glm::vec3& a, const glm::vec3& b) {
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

// The house with the player in the hall and the pursuers switched off, played by touch or not.
class TouchControlsFixture : public ::testing::Test {
protected:
    explicit TouchControlsFixture(bool touch)
        : game({}, "Active_Level", [touch](Latchkey::Options& options) { options.touchControls = touch; }) {
        EXPECT_TRUE(game.RunUntil([this] { return Controller() != nullptr; }, 900));
        EXPECT_TRUE(CloseWindows(game));
        for (auto* enemy : InActiveScene<Quorvane::Gameplay::Enemies::Enemy>(game))
            enemy->GetGameObject().SetActive(false);
        game.Frames(30);
    }

    FPSController* Controller() { return game.Engine().GetWorld().FindObjectOfType<FPSController>(); }
    engine::Transform& Body() { return Controller()->GetTransform(); }
    engine::input::Touchscreen& Screen() { return game.Program().Input().GetTouchscreen(); }
    Quorvane::Gameplay::Player& ThePlayer() { return *game.Engine().GetWorld().FindObjectOfType<Player>(); }
    bool ControlsShown() {
        auto* controls = game.Engine().GetWorld().FindObjectOfType<Quorvane::Input::TouchControls>(true);
        return controls && controls->GetGameObject().ActiveInHierarchy();
    }
    // Down, a move of `by` in steps over a few frames, and up; the body's turn about y in degrees.
    float TurnOfADrag(int finger, glm::vec2 from, glm::vec2 by) {
        game.Frames(30);  // the last turn settles
        const glm::vec3 before = Body().Forward();
        Screen().BeginTouch(finger, from);
        game.Frames(1);
        for (int step = 1; step <= 4; ++step) {
            Screen().MoveTouch(finger, from + by * (static_cast<float>(step) / 4.0f));
            game.Frames(1);
        }
        Screen().EndTouch(finger, from + by);
        game.Frames(30);
        return DegreesBetween(before, Body().Forward());
    }
    // The finger reaches the button in one input update and the button's press the action in the
    // next, as a device's does.
    void Tap(int finger, glm::vec2 at) {
        Screen().BeginTouch(finger, at);
        game.Frames(2);
    }

    test_support::GameHarness game;
};

class TouchControlsTest : public TouchControlsFixture {
protected:
    TouchControlsTest() : TouchControlsFixture(true) {}
};

class DesktopControlsTest : public TouchControlsFixture {
protected:
    DesktopControlsTest() : TouchControlsFixture(false) {}
};

TEST_F(TouchControlsTest, TheStickWalksThePlayerAndLettingGoStopsThem) {
    ASSERT_TRUE(ControlsShown());
    const glm::vec3 start = Body().Position();
    Screen().BeginTouch(1, kStick);
    game.Frames(1);
    Screen().MoveTouch(1, kStick + glm::vec2(0, kStickRadius));
    game.Frames(30);
    EXPECT_GT(glm::length(Body().Position() - start), 1.0f);
    EXPECT_NEAR(glm::length(game.Resolve<Quorvane::Input::InputService>().Move()), 1.0f, 1e-4f);
    Screen().EndTouch(1, kStick + glm::vec2(0, kStickRadius));
    game.Frames(2);
    const glm::vec3 stopped = Body().Position();
    game.Frames(10);
    EXPECT_LT(glm::length(Body().Position() - stopped), 1e-3f);
}

TEST_F(TouchControlsTest, AFingerOnTheRightHalfTurnsTheViewAndOneOnTheLeftHalfDoesNot) {
    EXPECT_GT(TurnOfADrag(1, kRightHalf, {100, 0}), 5.0f);
    EXPECT_LT(TurnOfADrag(2, kLeftHalf, {100, 0}), 1e-3f);
    EXPECT_LT(TurnOfADrag(3, kInteract, {-400, 0}), 1e-3f) << "starting on a button";
}

TEST_F(TouchControlsTest, TheButtonsPressTheirActions) {
    auto& input = game.Resolve<Quorvane::Input::InputService>();
    Tap(1, kInteract);
    EXPECT_TRUE(input.IsInteractedThisFrame());
    Screen().EndTouch(1, kInteract);
    game.Frames(2);
    EXPECT_FALSE(input.GameInput().Gameplay().Interact().IsPressed());

    ASSERT_FALSE(ThePlayer().IsCrouch);
    Tap(2, kCrouch);
    EXPECT_TRUE(ThePlayer().IsCrouch);
    Screen().EndTouch(2, kCrouch);
    game.Frames(2);
    EXPECT_TRUE(ThePlayer().IsCrouch) << "one press, one crouch";
}

TEST_F(DesktopControlsTest, WithoutATouchScreenTheControlsAreOffAndTheMouseLooks) {
    EXPECT_FALSE(ControlsShown());
    EXPECT_LT(TurnOfADrag(1, kRightHalf, {100, 0}), 1e-3f);
    const glm::vec3 before = Body().Forward();
    game.Program().Input().GetMouse().AddDelta({200, 0});
    game.Frames(2);
    EXPECT_GT(DegreesBetween(before, Body().Forward()), 5.0f);
}

}  // namespace
}  // namespace play_test
