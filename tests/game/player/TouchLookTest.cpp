/*
 * Checks how finger drags, and the mouse away from a touch screen, become look deltas of the input
 * service. The fixture sets up the screen and an interface button, while Start initialises the
 * service only when a test calls it, so screen settings can still be changed first. Touches are
 * then fed to the simulated touchscreen, a frame lets the service act on them, and each delta it
 * raises lands in a list whose sum or first entry is compared. The service follows one finger at a
 * time, from its coming down until it is lifted or lost.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "tests/game/player/InputServiceFixture.h"

namespace {

using engine::platform::Screen;

// Comparing the sum makes a check independent of how many frames a drag is spread over and of zero
// deltas in between.
glm::vec2 Sum(const std::vector<glm::vec2>& looks) {
    glm::vec2 total(0.0f);
    for (const glm::vec2 look : looks)
        total += look;
    return total;
}

bool Near(glm::vec2 a, glm::vec2 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// The input service on a touch screen of 1920 x 1080, with an interface button at (1700,0)-(1900,200)
// on its right half; every look delta the service raises is kept.
class TouchLookTest : public input_service_test::InputServiceFixture {
protected:
    explicit TouchLookTest(bool touchScreen = true) {
        Screen::SetSize(1920, 1080);
        Screen::SetTouchScreen(touchScreen);
        engine::GameObject& ui = engine.GetWorld().CreateObject("Canvas");
        ui.AddComponent<engine::ui::RectTransform>();
        ui.AddComponent<engine::ui::Canvas>();
        ui.AddComponent<engine::ui::GraphicRaycaster>();
        ui.AddComponent<engine::ui::EventSystem>();
        engine::GameObject& button = engine.GetWorld().CreateObject("Button", &ui.GetTransform());
        auto& rect = button.AddComponent<engine::ui::RectTransform>();
        // With anchors and pivot at (0, 0), the anchored position is the button's corner nearest
        // the origin, which gives the rectangle named above.
        rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
        rect.anchoredPosition = {1700, 0};
        rect.sizeDelta = {200, 200};
        button.AddComponent<engine::ui::Image>();
    }
    ~TouchLookTest() override {
        // The screen settings are static, so they are put back for the tests that run later in the
        // same process.
        Screen::SetTouchScreen(false);
        Screen::SetSize(1920, 1080);
    }

    void Start() {
        service.Initialize();
        service.RotationInputReceivedEvent.Subscribe([this](glm::vec2 delta) { looks.push_back(delta); });
        Frame();
    }
    // Down in one frame, each move in a frame of its own.
    void Drag(int finger, glm::vec2 from, std::initializer_list<glm::vec2> to) {
        // The finger rests for a frame where it came down, so the moves are measured from a known
        // point. With an empty list it is only put down and stays there.
        screen.BeginTouch(finger, from);
        Frame();
        for (const glm::vec2 point : to) {
            screen.MoveTouch(finger, point);
            Frame();
        }
    }

    engine::input::Touchscreen& screen = input.GetTouchscreen();
    std::vector<glm::vec2> looks;
};

TEST_F(TouchLookTest, OnlyAFingerThatComesDownOnTheRightHalfAwayFromTheInterfaceLooks) {
    struct Case {
        const char* name;
        glm::vec2 from;
        glm::vec2 to;
        glm::vec2 look;  // summed
    };
    // The middle of the screen is at x = 960. The first case moves by (30, 20), which gives (3,
    // -2). The second starts at 1000, just inside the right half, and moves by -800, which gives
    // -80.
    const Case cases[] = {
        {"right half: x as it is, y negated, times 0.1", {1500, 500}, {1530, 520}, {3, -2}},
        {"right half, then over to the left: still looking", {1000, 500}, {200, 500}, {-80, 0}},
        {"left half: never, even on the right later", {400, 500}, {1500, 500}, {0, 0}},
        {"on an interface element on the right half", {1800, 100}, {1400, 400}, {0, 0}},
    };
    Start();
    int finger = 1;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        looks.clear();
        // Going by way of the midpoint splits the drag into two moves in two frames, which must
        // add up to the same look.
        Drag(finger, test.from, {(test.from + test.to) * 0.5f, test.to});
        screen.EndTouch(finger, test.to);
        Frame();
        EXPECT_TRUE(Near(Sum(looks), test.look)) << Sum(looks).x << ", " << Sum(looks).y;
        ++finger;
    }
}

TEST_F(TouchLookTest, ASecondFingerWaitsUntilItIsPutDownAgainAfterTheFirstIsLifted) {
    Start();
    Drag(1, {1500, 500}, {});
    // If this finger counted, its 100 pixels would give a look of 10.
    Drag(2, {1600, 500}, {{1700, 500}});
    EXPECT_TRUE(Near(Sum(looks), {0, 0})) << "the second finger is ignored";
    screen.EndTouch(1, {1500, 500});
    Frame();
    screen.MoveTouch(2, {1800, 500});
    Frame();
    EXPECT_TRUE(Near(Sum(looks), {0, 0})) << "lifting the first does not hand over";
    screen.EndTouch(2, {1800, 500});
    // No frame runs between lifting the second finger and putting down the third, so both fall
    // into the same one. The 10 pixels that follow give 1.
    Drag(3, {1600, 500}, {{1610, 500}});
    EXPECT_TRUE(Near(Sum(looks), {1, 0}));
}

TEST_F(TouchLookTest, TwoMovesBetweenFramesTurnTheViewByTheirWholeMovementOnce) {
    Start();
    Drag(1, {1500, 500}, {});
    // Both moves wait for the same frame: 10 and 20 pixels make 30, hence a look of 3. Applying
    // the whole movement once for each move would give 6.
    screen.MoveTouch(1, {1510, 500});
    screen.MoveTouch(1, {1530, 500});
    Frame();
    EXPECT_TRUE(Near(Sum(looks), {3, 0})) << Sum(looks).x;
}

TEST_F(TouchLookTest, LiftingOrAnErrorOfTheTouchInputLetsTheFingerGoWithAZeroLook) {
    Start();
    for (const bool lift : {true, false}) {
        // Both ways of losing the finger must end alike. The second round uses finger 1 again, so
        // the first must have left the service ready to follow a new touch.
        SCOPED_TRACE(lift ? "lifted" : "the touch input's error");
        Drag(1, {1500, 500}, {{1520, 500}});
        EXPECT_EQ(service.GetLook(), glm::vec2(2, 0));
        looks.clear();
        if (lift) {
            screen.EndTouch(1, {1520, 500});
            Frame();
        } else {
            test_support::LogCapture quiet;
            // The finger is let go on an error logged by the touch input. This message has that
            // source but is only a warning; the next is an error but comes from another source.
            // The move from 1520 to 1530 must therefore still give 1.
            engine::Log::Warning("input: touch 1 is not down");
            engine::Log::Error("input actions: the description is not valid JSON");
            screen.MoveTouch(1, {1530, 500});
            Frame();
            EXPECT_TRUE(Near(Sum(looks), {1, 0})) << "a warning, or another's error, is no reason to let go";
            looks.clear();
            engine::Log::Error("input: touch 1 lost its slot");
            // These 10 pixels would add 1 to the sum if the finger were still followed after the
            // error.
            screen.MoveTouch(1, {1540, 500});
            Frame();
            screen.EndTouch(1, {1540, 500});
            Frame();
        }
        // Guards front() below and demands that letting go is announced with a zero delta instead
        // of silence.
        ASSERT_FALSE(looks.empty());
        EXPECT_EQ(looks.front(), glm::vec2(0, 0));
        EXPECT_TRUE(Near(Sum(looks), {0, 0}));
        EXPECT_EQ(service.GetLook(), glm::vec2(0, 0));
    }
}

TEST_F(TouchLookTest, TheMouseDoesNotLookAndTouchLookIsScaledAndPausedLikeIt) {
    // Set before Start. The width is 2400 / 1920 = 1.25 times the usual one, so 10 pixels give 1 /
    // 1.25 = 0.8. The finger at x = 2000 is still right of the middle, now at 1200.
    Screen::SetSize(2400, 1080);
    Start();
    input.GetMouse().AddDelta(glm::vec2(40, 0));
    Frame();
    EXPECT_TRUE(Near(Sum(looks), {0, 0})) << "the Look action is not read";
    Drag(1, {2000, 500}, {{2010, 500}});
    EXPECT_TRUE(Near(Sum(looks), {0.8f, 0})) << "2400 wide: x over 1.25";
    looks.clear();
    // With time stopped, the 90 pixels moved next raise nothing at all, not even a zero delta.
    engine.Time().SetTimeScale(0.0f);
    screen.MoveTouch(1, {2100, 500});
    Frame();
    EXPECT_TRUE(looks.empty());
    EXPECT_EQ(service.GetLook(), glm::vec2(0, 0));
}

class DesktopLookTest : public TouchLookTest {
protected:
    // The flag reaches the screen settings in the base constructor, before the test calls Start.
    DesktopLookTest() : TouchLookTest(false) {}
};

TEST_F(DesktopLookTest, AwayFromATouchScreenFingersDoNotLookAndTheMouseDoes) {
    Start();
    Drag(1, {1500, 500}, {{1600, 500}});
    EXPECT_TRUE(looks.empty());
    EXPECT_FALSE(input.Fingers().IsEnabled());
    // 20 units of mouse movement give a look of 1, a factor of 0.05 and so half that of a finger.
    input.GetMouse().AddDelta(glm::vec2(20, 0));
    Frame();
    EXPECT_TRUE(Near(Sum(looks), {1, 0}));
}

}  // namespace
