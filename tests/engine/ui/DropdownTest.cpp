#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using ui_test::UiFixture;
namespace ui = engine::ui;

// A drop-down at (0,0)-(100,100) with three options and a caption.
class DropdownTest : public UiFixture {
protected:
    ui::Image& box = ImageAt("Dropdown", canvas);
    ui::Dropdown& dropdown = box.GetGameObject().AddComponent<ui::Dropdown>();
    ui::Text& caption = Element("Label", box).GetGameObject().AddComponent<ui::Text>();
    std::vector<int> notices;

    DropdownTest() {
        dropdown.captionText = &caption;
        dropdown.AddOptions({"English", "Deutsch", "Français"});
        dropdown.onValueChanged.Subscribe([this](int value) { notices.push_back(value); });
    }

    void Click() {
        eventSystem.PointerDown({50, 50});
        eventSystem.PointerUp({50, 50});
    }
};

TEST_F(DropdownTest, TheValueIsAnOptionsIndexAndTheCaptionShowsThatOption) {
    EXPECT_EQ(caption.GetText(), "English");
    dropdown.SetValue(5);
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(caption.GetText(), "Français");
    dropdown.SetValue(2);  // no change
    dropdown.SetValue(-1);
    EXPECT_EQ(dropdown.Value(), 0);
    dropdown.SetValueWithoutNotify(1);
    EXPECT_EQ(caption.GetText(), "Deutsch");
    EXPECT_EQ(notices, (std::vector<int>{2, 0}));

    dropdown.ClearOptions();  // silently back to 0, with nothing to show
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(caption.GetText(), "");
    dropdown.SetValue(3);
    EXPECT_EQ(dropdown.Value(), 0);
    dropdown.AddOptions({"Loading..."});
    EXPECT_EQ(caption.GetText(), "Loading...");
    EXPECT_EQ(notices, (std::vector<int>{2, 0}));
}

TEST_F(DropdownTest, AClickOpensTheListAndPickingAnItemClosesItWithTheNewValue) {
    dropdown.Select(1);  // no list open: nothing to pick
    EXPECT_EQ(dropdown.Value(), 0);
    Click();
    ASSERT_TRUE(dropdown.IsExpanded());
    dropdown.Select(1);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(caption.GetText(), "Deutsch");
    Click();
    Click();  // a second click closes it again
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(notices, std::vector<int>{1});
}

TEST_F(DropdownTest, ANonInteractableDropdownDoesNotOpenAndDisablingClosesIt) {
    dropdown.SetInteractable(false);
    Click();
    dropdown.Show();
    EXPECT_FALSE(dropdown.IsExpanded());
    dropdown.SetInteractable(true);
    dropdown.Show();
    box.GetGameObject().SetActive(false);
    EXPECT_FALSE(dropdown.IsExpanded());
}

}  // namespace
