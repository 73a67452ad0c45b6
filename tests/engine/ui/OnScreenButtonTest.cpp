/*
 * Presses an on-screen button with the pointer and checks that the input action bound to the same
 * gamepad control follows. The pointer event writes to the control, and the next engine frame
 * carries it to the action, so the tests run a frame before they look at the action. Letting go,
 * deactivating the button and an unusable control path are covered too.
 */
#include <memory>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputModule.h"
#include "engine/ui/OnScreenButton.h"
#include "support/LogCapture.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using ui_test::UiFixture;
namespace ui = engine::ui;

// A button on the screen at (0,0)-(100,100) that presses the gamepad's right trigger, which the test
// actions' "Fire" is bound to.
class OnScreenButtonTest : public UiFixture {
protected:
    engine::input::InputModule input{engine};
    std::unique_ptr<engine::input::InputActionAsset> asset =
        engine::input::InputActionAsset::FromJson(input_test::kTestActions, input);
    engine::input::InputAction& fire = asset->RequireAction("Fire");
    ui::OnScreenButton& button = ImageAt("Fire", canvas).GetGameObject().AddComponent<ui::OnScreenButton>();

    OnScreenButtonTest() {
        // The action is watched directly here, so its asset is enabled before any press.
        asset->Enable();
        button.SetControlPath("<Gamepad>/rightTrigger");
    }
    void Frame() { engine.Frame(1.0f / 60.0f); }
};

TEST_F(OnScreenButtonTest, HoldingItPressesTheActionAndLettingGoReleasesIt) {
    eventSystem.PointerDown({50, 50});
    Frame();
    // Performed holds for the frame of the press, while IsPressed is still true a frame later.
    EXPECT_TRUE(fire.WasPerformedThisFrame());
    Frame();
    EXPECT_TRUE(fire.IsPressed());
    eventSystem.PointerUp({50, 50});
    Frame();
    EXPECT_FALSE(fire.IsPressed());
}

TEST_F(OnScreenButtonTest, SwitchedOffWhileHeldItLetsGo) {
    eventSystem.PointerDown({50, 50});
    Frame();
    // No PointerUp follows, so the button has to release the control itself or the action would
    // stay pressed.
    button.GetGameObject().SetActive(false);
    Frame();
    EXPECT_FALSE(fire.IsPressed());
}

TEST_F(OnScreenButtonTest, APathThatCannotBeWrittenWarnsOnce) {
    // Must exist before the first press to catch the warning; three failing presses may add just
    // one.
    test_support::LogCapture log;
    button.SetControlPath("<Gamepad>/noSuchButton");
    for (int press = 0; press < 3; ++press) {
        eventSystem.PointerDown({50, 50});
        eventSystem.PointerUp({50, 50});
    }
    Frame();
    EXPECT_EQ(log.Warnings().size(), 1u);
    button.SetControlPath("<Gamepad>/rightTrigger");
    eventSystem.PointerDown({50, 50});
    Frame();
    EXPECT_TRUE(fire.IsPressed()) << "a path set again is tried again";
}

}  // namespace
