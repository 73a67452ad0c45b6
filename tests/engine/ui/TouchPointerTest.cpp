/*
 * Feeds touches to a simulated touch screen and checks what reaches a pad and a button through the
 * event system. A test queues touch changes on the screen, runs a frame to have them delivered,
 * then compares the pad's log or the click count. Mouse presses are sent directly to the event
 * system instead, which lets one test hold both kinds of pointer at once.
 */
#include <string>
#include <vector>

#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchPointer.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using ui_test::UiFixture;
namespace ui = engine::ui;

// Writes down the pointer events it hears, with the pointer's id.
class Pad final : public engine::Component,
                  public ui::IPointerDownHandler,
                  public ui::IPointerUpHandler,
                  public ui::IPointerEnterHandler,
                  public ui::IDragHandler {
public:
    // Must be set before the first event, since Write uses it unchecked; the fixture's constructor
    // does so.
    std::vector<std::string>* log = nullptr;

    void OnPointerDown(ui::PointerEventData& data) override { Write("down", data); }
    void OnPointerUp(ui::PointerEventData& data) override { Write("up", data); }
    void OnPointerEnter(ui::PointerEventData& data) override { Write("enter", data); }
    void OnDrag(ui::PointerEventData& data) override { Write("drag", data); }
    // Without a threshold, the first move of a held finger is already expected as a drag.
    bool UsesDragThreshold() const override { return false; }

private:
    // An entry reads like "drag 1 150": event, pointer id, then x with its fraction cut off; y is
    // left out.
    void Write(const char* what, const ui::PointerEventData& data) {
        log->push_back(std::string(what) + " " + std::to_string(data.pointerId) + " " +
                       std::to_string(static_cast<int>(data.position.x)));
    }
};

// A pad on the left, (0,0)-(400,400), and a button on the right, (1500,0)-(1700,200), with the touch
// screen handed to the interface.
class TouchPointerTest : public UiFixture {
protected:
    // The touch pointer is built on the input module, so it is declared after it and destroyed
    // before it.
    engine::input::InputModule input{engine};
    ui::TouchPointer touchPointer{input};
    Pad& pad = ImageAt("Pad", canvas, {0, 0}, {400, 400}).GetGameObject().AddComponent<Pad>();
    ui::Button& button =
        ImageAt("Button", canvas, {1500, 0}, {200, 200}).GetGameObject().AddComponent<ui::Button>();
    engine::input::Touchscreen& screen = input.GetTouchscreen();
    std::vector<std::string> log;
    int clicks = 0;

    TouchPointerTest() {
        pad.log = &log;
        button.onClick.Subscribe([this] { ++clicks; });
    }
    void Frame() { engine.Frame(1.0f / 60.0f); }
};

TEST_F(TouchPointerTest, AFingerHoldingThePadLeavesAnotherFreeToPressAButton) {
    screen.BeginTouch(1, {100, 100});
    Frame();
    screen.MoveTouch(1, {150, 100});
    screen.BeginTouch(2, {1600, 100});
    Frame();
    screen.EndTouch(2, {1600, 100});
    screen.MoveTouch(1, {200, 100});
    Frame();
    // Checked while finger 1 is still down, so the click cannot depend on the pad being released
    // first.
    EXPECT_EQ(clicks, 1);
    screen.EndTouch(1, {200, 100});
    Frame();
    // Fingers hover nothing: no enter, only the press, its drags and its release.
    EXPECT_EQ(log, (std::vector<std::string>{"down 1 100", "drag 1 150", "drag 1 200", "up 1 200"}));
}

TEST_F(TouchPointerTest, ATapShorterThanAFrameStillClicks) {
    screen.BeginTouch(5, {1600, 50});
    // Both changes fall before the same frame, so the press must be delivered and not lost to the
    // final lifted state.
    screen.EndTouch(5, {1600, 50});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchPointerTest, ANewTouchInTheSlotOfALiftedOneLiftsTheOldOneFirst) {
    screen.BeginTouch(1, {100, 100});
    Frame();
    // The lift and the new touch share one frame; the release must come at x 120, ahead of the new
    // press at 300.
    screen.EndTouch(1, {120, 100});
    screen.BeginTouch(2, {300, 100});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down 1 100", "up 1 120", "down 2 300"}));
}

TEST_F(TouchPointerTest, AFingerThatWentDownWhileTheInterfaceWasOffIsNotLiftedOnIt) {
    // With the event system's object inactive, the frame below passes the touch's beginning
    // without a press on the pad.
    eventSystem.GetGameObject().SetActive(false);
    screen.BeginTouch(1, {100, 100});
    Frame();
    eventSystem.GetGameObject().SetActive(true);
    // Active again, the interface sees a move and a lift of a finger it never pressed, so neither
    // may reach the pad.
    screen.MoveTouch(1, {150, 100});
    screen.EndTouch(1, {150, 100});
    Frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchPointerTest, TheMouseKeepsItsOwnPressBesideAFinger) {
    // The mouse stays down on the button while the finger presses and leaves the pad; its own
    // release must still click.
    eventSystem.PointerDown({1600, 100});
    screen.BeginTouch(1, {100, 100});
    Frame();
    screen.EndTouch(1, {100, 100});
    Frame();
    eventSystem.PointerUp({1600, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"down 1 100", "up 1 100"}));
}

}  // namespace
