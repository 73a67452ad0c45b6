/*
 * Moves a selection between controls by direction, submits and cancels, and checks which control
 * is selected, pressed or lit. The first fixture calls the event system directly, so its tests
 * show the rules of navigation alone. The derived one puts an input module, an action asset and a
 * navigation bridge in front, so keys and pad states travel through the actions on each engine
 * frame before they reach the same menu. Selections are compared by object name, with an empty
 * string for none.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputModule.h"
#include "engine/render/UiCollector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/NavigationInput.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using ui::MoveDirection;

// A menu of three buttons in a column at the left and a slider beside the middle one:
//   Start (100, 700)
//   Load  (100, 500)   Volume (500, 500)
//   Quit  (100, 300)
class NavigationTest : public UiFixture {
protected:
    // The order of creation matters: Start is made first, and the tests expect navigation to begin
    // there when no control is marked.
    ui::Button& start = Control<ui::Button>("Start", {100, 700});
    ui::Button& load = Control<ui::Button>("Load", {100, 500});
    ui::Button& quit = Control<ui::Button>("Quit", {100, 300});
    ui::Slider& volume = Control<ui::Slider>("Volume", {500, 500});
    std::vector<std::string> pressed;

    NavigationTest() {
        for (ui::Button* button : {&start, &load, &quit}) {
            // The lambda copies the pointer, not the loop variable, so it stays valid after the
            // loop.
            button->onClick.Subscribe([this, button] { pressed.push_back(button->GetGameObject().Name()); });
        }
    }

    // Places an image of 300 by 100 with the given corner and puts the control on it; without a
    // parent it goes on the base canvas.
    template <class T>
    T& Control(const std::string& name, glm::vec2 corner, engine::Component* parent = nullptr) {
        return ImageAt(name, parent ? *parent : canvas, corner, {300, 100})
            .GetGameObject()
            .template AddComponent<T>();
    }
    std::string Selected() const {
        engine::GameObject* selected = eventSystem.CurrentSelectedGameObject();
        return selected ? selected->Name() : "";
    }
    // Moves one step at a time and notes where the selection is after each.
    std::vector<std::string> Walk(std::initializer_list<MoveDirection> steps) {
        std::vector<std::string> path;
        for (const MoveDirection step : steps) {
            eventSystem.Navigate(step);
            path.push_back(Selected());
        }
        return path;
    }
};

TEST_F(NavigationTest, TheFirstMoveSelectsWhereNavigationStartsThenMovesGoToTheNearestThatWay) {
    EXPECT_EQ(Selected(), "");
    // The first Down only selects Start. The next two reach Load and Quit, and the fourth finds
    // nothing lower. Up returns to Load and Right reaches Volume, where Right and Left change the
    // slider's value instead of the selection, until Up leaves for Start.
    EXPECT_THAT(Walk({MoveDirection::Down, MoveDirection::Down, MoveDirection::Down, MoveDirection::Down,
                      MoveDirection::Up, MoveDirection::Right, MoveDirection::Right, MoveDirection::Left,
                      MoveDirection::Up}),
                ElementsAre("Start", "Load", "Quit", "Quit", "Load", "Volume", "Volume", "Volume", "Start"))
        << "the first enabled control first; nothing beyond the edge; left and right work the slider";
}

TEST_F(NavigationTest, AMarkedControlIsWhereNavigationStarts) {
    quit.SetSelectFirst(true);
    // The direction of the first move does not matter: Up selects the marked control itself, not
    // something above it.
    EXPECT_THAT(Walk({MoveDirection::Up}), ElementsAre("Quit"));
    quit.GetGameObject().SetActive(false);
    EXPECT_EQ(Selected(), "") << "a selection that goes inactive is dropped";
    // The marked control is inactive now, so the start falls back to the first usable one.
    EXPECT_THAT(Walk({MoveDirection::Left}), ElementsAre("Start"));
}

TEST_F(NavigationTest, ControlsThatCannotBeOperatedAreSteppedOver) {
    load.SetInteractable(false);
    // Load is passed over. Quit, straight below Start, is taken rather than Volume, which is lower
    // than Start too but off to the side.
    EXPECT_THAT(Walk({MoveDirection::Down, MoveDirection::Down}), ElementsAre("Start", "Quit"));
    // A fading window lets raycasts through: what is on it cannot be reached either.
    start.GetGameObject().AddComponent<ui::CanvasGroup>().SetBlocksRaycasts(false);
    // Going up from Quit, Start and Load are both out of reach, which leaves Volume; Down then
    // returns to Quit.
    EXPECT_THAT(Walk({MoveDirection::Up, MoveDirection::Down}), ElementsAre("Volume", "Quit"))
        << "up and to the right is still up";
    quit.SetInteractable(false);
    // Quit is selected but dead, so Left counts as a first move. Volume is the only control still
    // usable.
    EXPECT_THAT(Walk({MoveDirection::Left}), ElementsAre("Volume")) << "a dead selection starts again";
}

TEST_F(NavigationTest, AWindowOnAHigherCanvasKeepsTheKeysToItself) {
    ui::Canvas& window = MakeCanvas("Window", 10);
    Control<ui::Button>("Ok", {800, 300}, &window);
    Control<ui::Button>("Cancel", {800, 100}, &window);
    // Left from Cancel goes nowhere although the menu lies on that side, because its canvas is
    // lower than the window's.
    EXPECT_THAT(Walk({MoveDirection::Left, MoveDirection::Down, MoveDirection::Left, MoveDirection::Up}),
                ElementsAre("Ok", "Cancel", "Cancel", "Ok"));
    window.GetGameObject().SetActive(false);
    EXPECT_THAT(Walk({MoveDirection::Down}), ElementsAre("Start"));
}

TEST_F(NavigationTest, SubmitPressesTheSelectedButtonAndNothingWithoutASelection) {
    // Three submits yield one press: this one has no selection, the second presses Load, and the
    // third meets Load after it was made non-interactable.
    eventSystem.Submit();
    eventSystem.Navigate(MoveDirection::Down);
    eventSystem.Navigate(MoveDirection::Down);
    eventSystem.Submit();
    load.SetInteractable(false);
    eventSystem.Submit();
    EXPECT_THAT(pressed, ElementsAre("Load"));
}

TEST_F(NavigationTest, SelectedLeftAndRightStepASliderAndUpAndDownLeaveIt) {
    volume.SetMaxValue(10.0f);
    eventSystem.SetSelectedGameObject(&volume.GetGameObject());
    std::vector<float> values;
    volume.onValueChanged.Subscribe([&](float value) { values.push_back(value); });
    // With a range of 10 a step is 1, giving 1, 2 and 1. SetValue then announces 5, and
    // whole-number steps lead to 4 and 3.
    Walk({MoveDirection::Right, MoveDirection::Right, MoveDirection::Left});
    volume.SetWholeNumbers(true);
    volume.SetValue(5.0f);
    Walk({MoveDirection::Left, MoveDirection::Left});
    EXPECT_THAT(values, ElementsAre(1.0f, 2.0f, 1.0f, 5.0f, 4.0f, 3.0f))
        << "a tenth of the range, then by ones";
    volume.SetMinValue(10.0f);  // the range given backwards: the left end is still minValue
    volume.SetMaxValue(0.0f);
    volume.SetValue(5.0f);
    // Changing the range and value may announce values of its own, so the record is emptied before
    // the step under test.
    values.clear();
    // Left moves towards minValue, which is 10 here, so 5 becomes 6 and not 4.
    Walk({MoveDirection::Left});
    EXPECT_THAT(values, ElementsAre(6.0f));
    EXPECT_THAT(Walk({MoveDirection::Up}), ElementsAre("Start")) << "up leaves the slider";
}

TEST_F(NavigationTest, SubmitFlipsAToggleAndOpensADropdownWhoseRowsTheKeysThenWork) {
    auto& toggle = Control<ui::Toggle>("Subtitles", {500, 700});
    auto& language = Control<ui::Dropdown>("Language", {500, 300});
    language.AddOptions({"English", "Русский", "Deutsch"});
    eventSystem.SetSelectedGameObject(&toggle.GetGameObject());
    eventSystem.Submit();
    EXPECT_TRUE(toggle.IsOn());

    eventSystem.SetSelectedGameObject(&language.GetGameObject());
    eventSystem.Submit();
    ASSERT_TRUE(language.IsExpanded());
    // Opening moves the selection from the drop-down to the row of its value, which is 0 at this
    // point.
    EXPECT_EQ(Selected(), "Item 0") << "the chosen row";
    // Down twice runs to the last row; the keys never leave the open list.
    EXPECT_THAT(Walk({MoveDirection::Down, MoveDirection::Down, MoveDirection::Down, MoveDirection::Left}),
                ElementsAre("Item 1", "Item 2", "Item 2", "Item 2"));
    // Submitting on a row picks it, closes the list and gives the selection back to the drop-down.
    eventSystem.Submit();
    EXPECT_FALSE(language.IsExpanded());
    EXPECT_EQ(language.Value(), 2);
    EXPECT_EQ(Selected(), "Language");

    eventSystem.Submit();
    // The list reopens on Item 2 and this moves to Item 1, so a value still at 2 proves that
    // moving alone chooses nothing.
    eventSystem.Navigate(MoveDirection::Up);
    eventSystem.Cancel();
    EXPECT_FALSE(language.IsExpanded());
    EXPECT_EQ(language.Value(), 2) << "cancel leaves the choice";
    EXPECT_EQ(Selected(), "Language");
}

TEST_F(NavigationTest, TheSelectedOrHoveredControlIsLitAndAPressMovesTheSelection) {
    const glm::vec4 lit = start.highlightTint;
    // A tint of all ones leaves the graphic's colour as it is, so that value stands for unlit in
    // the checks below.
    auto tint = [](const ui::Selectable& control) { return control.TargetGraphic()->Tint(); };
    eventSystem.Navigate(MoveDirection::Down);
    EXPECT_EQ(tint(start), lit);
    EXPECT_EQ(tint(load), glm::vec4(1.0f));

    // Load covers (100,500) to (400,600), so this point is on it, while (1500,1000) further down
    // is on no control.
    eventSystem.PointerMove({200, 550});
    EXPECT_EQ(tint(load), lit) << "hovered";
    eventSystem.PointerDown({200, 550});
    eventSystem.PointerUp({200, 550});
    EXPECT_EQ(Selected(), "Load");
    EXPECT_EQ(tint(start), glm::vec4(1.0f));
    eventSystem.PointerMove({1500, 1000});
    EXPECT_EQ(tint(load), lit) << "still selected";

    load.SetInteractable(false);
    EXPECT_EQ(tint(load), glm::vec4(1.0f)) << "a dead control is never lit";
    eventSystem.PointerDown({1500, 1000});
    EXPECT_EQ(Selected(), "") << "a press on nothing drops the selection";
    EXPECT_THAT(pressed, ElementsAre("Load"));
}

TEST_F(NavigationTest, TheTintIsDrawnOverTheColourWithoutChangingIt) {
    // The cast to a reference throws if the graphic is not an image, so the test cannot go on with
    // a wrong type.
    auto& image = dynamic_cast<ui::Image&>(*start.TargetGraphic());
    image.SetColor({0.5f, 0.1f, 0.1f, 1.0f});
    start.highlightTint = {2.0f, 1.0f, 1.0f, 1.0f};
    eventSystem.SetSelectedGameObject(&start.GetGameObject());
    EXPECT_EQ(image.Color(), glm::vec4(0.5f, 0.1f, 0.1f, 1.0f));
    // Start was made first and so is the first item collected. Its red is 0.5 * 2 = 1, while the
    // other channels are multiplied by 1.
    EXPECT_EQ(engine::render::CollectInterface(engine.GetWorld())[0].color,
              glm::vec4(1.0f, 0.1f, 0.1f, 1.0f));
}

// The "UI" actions of a game: keys and a pad, as the game's own description binds them.
constexpr std::string_view kUiActions = R"json({
  "name": "Menu",
  "maps": [{
    "name": "UI",
    "actions": [
      {"name": "Navigate", "type": "PassThrough", "expectedControlType": "Vector2"},
      {"name": "Submit", "type": "Button"},
      {"name": "Cancel", "type": "Button"}
    ],
    "bindings": [
      {"name": "Keys", "path": "2DVector", "action": "Navigate", "isComposite": true},
      {"name": "up", "path": "<Keyboard>/upArrow", "isPartOfComposite": true},
      {"name": "down", "path": "<Keyboard>/downArrow", "isPartOfComposite": true},
      {"name": "left", "path": "<Keyboard>/leftArrow", "isPartOfComposite": true},
      {"name": "right", "path": "<Keyboard>/rightArrow", "isPartOfComposite": true},
      {"path": "<Gamepad>/dpad", "action": "Navigate"},
      {"path": "*/{Submit}", "action": "Submit"},
      {"path": "*/{Cancel}", "action": "Cancel"}
    ]
  }]
})json";

// Puts real device input in front of the menu, so each step needs an engine frame to take effect.
class NavigationInputTest : public NavigationTest {
protected:
    // The asset is built from the module, the map belongs to the asset, and the bridge uses the
    // map's actions. Members are destroyed in reverse order, so the bridge goes before what it
    // refers to.
    engine::input::InputModule input{engine};
    std::unique_ptr<engine::input::InputActionAsset> actions =
        engine::input::InputActionAsset::FromJson(kUiActions, input);
    engine::input::InputActionMap& map = actions->RequireActionMap("UI");
    ui::NavigationInput navigation{input, map.RequireAction("Navigate"), map.RequireAction("Submit"),
                                   map.RequireAction("Cancel")};

    void Key(const char* name, bool down) {
        input.GetKeyboard().SetKey(name, down);
        engine.Frame(0.02f);
    }
    // Takes two frames, one down and one up, so a following tap of the same key counts as a new
    // press.
    void Tap(const char* name) {
        Key(name, true);
        Key(name, false);
    }
    void Hold(float seconds) {
        // Adding 0.5 rounds to the nearest frame count, so 0.46 s gives 23 frames even if the
        // division comes out slightly below 23.
        for (int frame = 0; frame < static_cast<int>(seconds / 0.02f + 0.5f); ++frame)
            engine.Frame(0.02f);
    }
};

TEST_F(NavigationInputTest, ArrowKeysMoveTheSelectionAndEnterPressesWhatIsSelected) {
    Tap("downArrow");
    // The first tap only selects Start, so it takes a second one to reach Load.
    Tap("downArrow");
    EXPECT_EQ(Selected(), "Load");
    Tap("enter");
    EXPECT_THAT(pressed, ElementsAre("Load"));
}

TEST_F(NavigationInputTest, APadWorksTheSameAndATapShorterThanAFrameStillMoves) {
    input.GetGamepad().SetButton("buttonSouth", true);  // nothing selected: nothing pressed
    engine.Frame(0.02f);
    input.GetGamepad().SetButton("buttonSouth", false);
    // The pad is back at rest before the frame runs, yet each of these flicks must count as one
    // step: first to Start, then to Load.
    input.GetGamepad().SetDpad({0, -1});
    input.GetGamepad().SetDpad({0, 0});
    engine.Frame(0.02f);
    input.GetGamepad().SetDpad({0, -1});
    input.GetGamepad().SetDpad({0, 0});
    engine.Frame(0.02f);
    EXPECT_EQ(Selected(), "Load");
    input.GetGamepad().SetButton("buttonSouth", true);
    engine.Frame(0.02f);
    EXPECT_THAT(pressed, ElementsAre("Load"));
}

TEST_F(NavigationInputTest, AHeldDirectionRepeatsAfterADelayThenAtTheRepeatRate) {
    volume.SetMaxValue(100.0f);
    volume.SetWholeNumbers(true);
    eventSystem.SetSelectedGameObject(&volume.GetGameObject());
    Key("rightArrow", true);
    EXPECT_FLOAT_EQ(volume.Value(), 1.0f) << "at once";
    // The press itself ran one frame, so the key has been held for about 0.48 s here and 0.54 s
    // after the next hold. The first repeat has to fall between the two.
    Hold(0.46f);
    EXPECT_FLOAT_EQ(volume.Value(), 1.0f) << "the delay";
    Hold(0.06f);
    EXPECT_FLOAT_EQ(volume.Value(), 2.0f);
    Hold(0.3f);
    // Three repeats fit into 0.3 s, taking 2 to about 5; the tolerance of 1 allows for where the
    // frames fall.
    EXPECT_NEAR(volume.Value(), 5.0f, 1.0f) << "every 0.1 s";
    Key("rightArrow", false);
    const float released = volume.Value();
    Hold(1.0f);
    EXPECT_FLOAT_EQ(volume.Value(), released);
}

TEST_F(NavigationInputTest, SwitchedOffItSendsNothingAndEscapeBacksOutOfAList) {
    navigation.SetEnabled(false);
    Tap("downArrow");
    EXPECT_EQ(Selected(), "");
    navigation.SetEnabled(true);
    auto& language = Control<ui::Dropdown>("Language", {500, 300});
    language.AddOptions({"English", "Русский"});
    eventSystem.SetSelectedGameObject(&language.GetGameObject());
    Tap("enter");
    ASSERT_TRUE(language.IsExpanded());
    Tap("escape");
    EXPECT_FALSE(language.IsExpanded());
}

}  // namespace
}  // namespace ui_test
