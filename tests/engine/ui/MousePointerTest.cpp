/*
 * Feeds mouse states into the input module and checks that they arrive as clicks on a button after
 * an engine frame. It also covers clicks that start and end between two frames, switching the
 * bridge off while a button is held, and the query whether a canvas group takes the pointer.
 */
#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/MousePointer.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace ui_test {
namespace {

// The mouse device reaches the interface through the pointer bridge, one input update at a time.
class MousePointerTest : public UiFixture {
protected:
    // The module needs the engine and the bridge needs the module, so this order of declaration
    // must stay.
    engine::input::InputModule input{engine};
    ui::MousePointer pointer{input};
    ui::Button& button = ImageAt("Button", canvas, {100, 100}).GetGameObject().AddComponent<ui::Button>();
    int clicks = 0;

    MousePointerTest() {
        button.onClick.Subscribe([this] { ++clicks; });
    }
    // Setting the device changes nothing in the interface by itself; the frame afterwards delivers
    // the new state. Passing false for down therefore acts as a release at that point.
    void Press(glm::vec2 at, bool down) {
        input.GetMouse().SetPosition(at);
        input.GetMouse().SetButton(engine::input::MouseButton::Left, down);
        engine.Frame(0.02f);
    }
};

TEST_F(MousePointerTest, APressAndReleaseOverAButtonClicksIt) {
    Press({150, 150}, true);
    Press({150, 150}, false);
    EXPECT_EQ(clicks, 1);
    Press({150, 150}, false);
    EXPECT_EQ(clicks, 1) << "a button that stays up is no new release";
}

TEST_F(MousePointerTest, AClickShorterThanAFrameStillClicks) {
    input.GetMouse().SetPosition({150, 150});
    // Both changes happen before one frame, so looking only at the final state, which is up, would
    // miss the click.
    input.GetMouse().SetButton(engine::input::MouseButton::Left, true);
    input.GetMouse().SetButton(engine::input::MouseButton::Left, false);
    engine.Frame(0.02f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MousePointerTest, SwitchedOffItSendsNothingAndReleasesWhatWasHeld) {
    Press({150, 150}, true);
    // Switching off sends the release while the mouse is still over the button, which counts as
    // the one click. The later presses find the bridge disabled.
    pointer.SetEnabled(false);
    Press({150, 150}, false);
    Press({150, 150}, true);
    Press({150, 150}, false);
    EXPECT_EQ(clicks, 1) << "only the release when it went off";
}

TEST_F(MousePointerTest, AGroupTakesThePointerWhileItAndItsParentsBlockRaycasts) {
    EXPECT_FALSE(ui::CanvasGroup::AnyTakesPointer());
    auto& window = Element("Window", canvas).GetGameObject().AddComponent<ui::CanvasGroup>();
    EXPECT_TRUE(ui::CanvasGroup::AnyTakesPointer());
    window.SetBlocksRaycasts(false);
    EXPECT_FALSE(ui::CanvasGroup::AnyTakesPointer());
    window.SetBlocksRaycasts(true);
    // The window's own group blocks again, so only the canvas's group above it can make the answer
    // false.
    canvas.GetGameObject().AddComponent<ui::CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_FALSE(ui::CanvasGroup::AnyTakesPointer()) << "a group above lets the pointer through";
}

}  // namespace
}  // namespace ui_test
