/*
 * Checks the simulated devices beneath the actions: what a write does, when it shows and how long
 * it lasts. In a module, writes are held back until Frame() applies them; a device on its own
 * applies them at once. The last cases write through the module by control path, which goes to
 * virtual devices that the actions see beside the hardware ones.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "tests/engine/input/InputTestSupport.h"

namespace input_test {
namespace {

using DeviceTest = InputTest;
using DeviceVirtualTest = PlayerActionsTest;

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The two deltas add up to (1 + 3, 2 - 1) = (4, 1). Motion and scroll belong to one frame and are
// zero in the next, while the position stays.
TEST_F(DeviceTest, MouseDeltaAndScrollSumWithinAFrameAndResetAtTheNext) {
    mouse.AddDelta({1, 2});
    mouse.AddDelta({3, -1});
    mouse.AddScroll({0, 1});
    mouse.SetPosition({100, 50});
    EXPECT_EQ(mouse.Delta(), glm::vec2(0, 0));  // not before the update
    Frame();
    EXPECT_EQ(mouse.Delta(), glm::vec2(4, 1));
    EXPECT_EQ(mouse.Scroll(), glm::vec2(0, 1));
    Frame();
    EXPECT_EQ(mouse.Delta(), glm::vec2(0, 0));
    EXPECT_EQ(mouse.Scroll(), glm::vec2(0, 0));
    EXPECT_EQ(mouse.Position(), glm::vec2(100, 50));
}

// The position goes from (10, 10) to (15, 8), and the delta sums the same two moves.
TEST_F(DeviceTest, MouseMoveAddsToTheDeltaAndThePosition) {
    mouse.SetPosition({10, 10});
    mouse.Move({5, 0});
    mouse.Move({0, -2});
    Frame();
    EXPECT_EQ(mouse.Position(), glm::vec2(15, 8));
    EXPECT_EQ(mouse.Delta(), glm::vec2(5, -2));
}

TEST_F(DeviceTest, ButtonsKeysAndSticksPersist) {
    keyboard.SetKey("w", true);
    mouse.SetButton(engine::input::MouseButton::Right, true);
    gamepad.SetStick("leftStick", {0.5f, -0.25f});
    Frame();
    Frame();
    EXPECT_TRUE(keyboard.IsKeyDown("w"));
    EXPECT_TRUE(mouse.IsButtonDown(engine::input::MouseButton::Right));
    EXPECT_EQ(gamepad.FindControl("leftStick")->Read(), glm::vec2(0.5f, -0.25f));
}

TEST_F(DeviceTest, StickPartsReadTheirDirection) {
    struct Part {
        const char* path;
        float value;
    };
    gamepad.SetStick("leftStick", {0.5f, -0.25f});
    Frame();
    for (const Part& part :
         {Part{"leftStick/x", 0.5f}, Part{"leftStick/y", -0.25f}, Part{"leftStick/up", 0},
          Part{"leftStick/down", 0.25f}, Part{"leftStick/left", 0}, Part{"leftStick/right", 0.5f}}) {
        SCOPED_TRACE(part.path);
        EXPECT_FLOAT_EQ(gamepad.FindControl(part.path)->ReadFloat(), part.value);
    }
}

TEST_F(DeviceTest, WritingOnePartOfAStickKeepsTheRest) {
    gamepad.SetStick("leftStick", {0.5f, -0.25f});
    // Replaces x and keeps y at -0.25, so the stick ends at (-1, -0.25).
    gamepad.Write("leftStick/x", -1.0f);
    gamepad.Write("leftStick/up", 0.0f);  // releasing up leaves the stick's down as it is
    Frame();
    EXPECT_EQ(gamepad.FindControl("leftStick")->Read(), glm::vec2(-1, -0.25f));
}

// Up and right together would be (1, 1), which is scaled to length 1. SetDpad then replaces the
// whole pad, so up is no longer pressed.
TEST_F(DeviceTest, DpadFromButtonsHasUnitDiagonals) {
    gamepad.Write("dpad/up", 1.0f);
    gamepad.Write("dpad/right", 1.0f);
    Frame();
    EXPECT_THAT(gamepad.FindControl("dpad")->Read(), NearVec2(glm::vec2(0.7071068f, 0.7071068f), 1e-6f));
    gamepad.SetDpad({-1, 0});
    Frame();
    EXPECT_EQ(gamepad.FindControl("dpad")->Read(), glm::vec2(-1, 0));
    EXPECT_FALSE(gamepad.FindControl("dpad/up")->IsPressed());
}

TEST_F(DeviceTest, AnyKeyIsPressedWhileAnyKeyIsDown) {
    const auto* anyKey = keyboard.FindControl("anyKey");
    Frame();
    EXPECT_FALSE(anyKey->IsPressed());
    keyboard.SetKey("f7", true);
    Frame();
    EXPECT_TRUE(anyKey->IsPressed());
}

TEST_F(DeviceTest, WritesThatNameNothingWarn) {
    struct Case {
        // Run later in the loop, so that the warning falls into the log made for that case.
        std::function<bool()> write;
        const char* warning;
    };
    // A write must name one control that can take the value: a single number cannot go to a stick,
    // anyKey follows from the other keys, and a path starting with * names no layout to pick a
    // device by.
    const std::vector<Case> cases = {
        {[&] { return gamepad.Write("paddle", 1.0f); }, "no control 'paddle'"},
        {[&] { return gamepad.Write("leftStick", 1.0f); }, "takes a 2D vector"},
        {[&] { return keyboard.Write("anyKey", 1.0f); }, "'/Keyboard/anyKey' cannot be written"},
        {[&] { return input.WriteControl("<Pen>/tip", 1.0f); }, "no device of the layout 'Pen'"},
        {[&] { return input.WriteControl("*/{Submit}", 1.0f); }, "names its layout"},
        {[&] { return input.WriteControl("<Gamepad>/buttonSouth", glm::vec2(1, 0)); },
         "takes a single value"}};
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.warning);
        LogCapture log;
        EXPECT_FALSE(bad.write());
        ASSERT_EQ(log.Warnings().size(), 1u);
        EXPECT_THAT(log.Warnings()[0], HasSubstr(bad.warning));
    }
    LogCapture log;
    keyboard.SetKey("hyperspace", true);
    EXPECT_THAT(log.Warnings(), ::testing::ElementsAre("input: there is no key 'hyperspace'"));
}

TEST(DeviceKeyboard, KnowsTheUsualKeyNames) {
    for (const char* key : {"a", "z", "digit0", "digit9", "space", "enter", "escape", "upArrow", "downArrow",
                            "leftArrow", "rightArrow", "leftShift", "rightCtrl", "f12", "numpadEnter", "tab"})
        EXPECT_TRUE(engine::input::Keyboard::IsKeyName(key)) << key;
    for (const char* notKey : {"anyKey", "shiftLeft", "", "w/x"})
        EXPECT_FALSE(engine::input::Keyboard::IsKeyName(notKey)) << notKey;
}

// No engine or module here, so there is no update to wait for.
TEST(DeviceOutsideAModule, AppliesWritesAtOnce) {
    engine::input::Gamepad pad;
    pad.SetButton("start", true);
    EXPECT_TRUE(pad.FindControl("start")->IsPressed());
}

// On-screen controls write into virtual devices that the same bindings see.
TEST_F(DeviceVirtualTest, StickMovesWhatTheHardwareStickMoves) {
    LogCapture log;
    NoticeLog notices(walk);
    // Goes to a virtual gamepad, leaving the hardware one at rest, yet the walk action sees it
    // through the same binding.
    EXPECT_TRUE(input.WriteControl("<Gamepad>/leftStick", glm::vec2(1, 0)));
    Frame();
    EXPECT_EQ(walk.ReadValue<glm::vec2>(), glm::vec2(1, 0));
    EXPECT_EQ(walk.ActiveControl()->Path(), "/VirtualGamepad/leftStick");
    EXPECT_TRUE(walk.ActiveControl()->Device().IsVirtual());
    EXPECT_EQ(gamepad.FindControl("leftStick")->Read(), glm::vec2(0, 0));

    input.WriteControl("<Gamepad>/leftStick", glm::vec2(0, 0));  // released: the walk stops at once
    Frame();
    EXPECT_EQ(walk.ReadValue<glm::vec2>(), glm::vec2(0, 0));
    EXPECT_EQ(notices.Count(engine::input::InputActionPhase::Canceled), 1);
    // The active control is still the virtual stick after the cancel, so its device can be
    // compared with the one found by layout.
    EXPECT_EQ(input.Devices().VirtualDevice("Gamepad"), &walk.ActiveControl()->Device());
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST_F(DeviceVirtualTest, ButtonPressesLikeARealOne) {
    input.WriteControl("<Keyboard>/space", 1.0f);
    Frame();
    EXPECT_TRUE(fire.WasPerformedThisFrame());
}

}  // namespace
}  // namespace input_test
