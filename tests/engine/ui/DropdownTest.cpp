/*
 * Drives a drop-down through simulated pointer presses and direct calls, then checks its value,
 * caption, list and notifications. One fixture uses a small box with a caption for the value
 * rules, and the other a wide box without a caption for the geometry, colours and drawing of the
 * open list. Both append each onValueChanged value to a vector, so comparing that vector proves
 * which changes were announced and which were silent. Pointer input goes through the event system
 * of the shared UI fixture, so a click only works where the box or a row really lies.
 */
#include <string>
#include <vector>

#include "engine/render/UiCollector.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using ui_test::UiFixture;
namespace ui = engine::ui;

// A drop-down at (0,0)-(100,100) with three options and a caption.
class DropdownTest : public UiFixture {
protected:
    // Each member uses the one before it, so the declaration order matters: the drop-down is added
    // to the box's object and the caption sits below the box.
    ui::Image& box = ImageAt("Dropdown", canvas);
    ui::Dropdown& dropdown = box.GetGameObject().AddComponent<ui::Dropdown>();
    ui::Text& caption = Element("Label", box).GetGameObject().AddComponent<ui::Text>();
    std::vector<int> notices;

    DropdownTest() {
        dropdown.captionText = &caption;
        dropdown.AddOptions({"English", "Deutsch", "Français"});
        // Subscribing comes after the options are added, so the vector holds only what the test
        // itself causes.
        dropdown.onValueChanged.Subscribe([this](int value) { notices.push_back(value); });
    }

    void Click() {
        eventSystem.PointerDown({50, 50});
        eventSystem.PointerUp({50, 50});
    }
};

TEST_F(DropdownTest, TheValueIsAnOptionsIndexAndTheCaptionShowsThatOption) {
    EXPECT_EQ(caption.GetText(), "English");
    // Out-of-range values are clamped: with three options 5 becomes 2, and -1 further down becomes
    // 0. Each of the two real changes is announced once, which gives {2, 0}.
    dropdown.SetValue(5);
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(caption.GetText(), "Français");
    dropdown.SetValue(2);  // no change
    dropdown.SetValue(-1);
    EXPECT_EQ(dropdown.Value(), 0);
    // The silent setter still refreshes the caption; only the notification is left out.
    dropdown.SetValueWithoutNotify(1);
    EXPECT_EQ(caption.GetText(), "Deutsch");
    EXPECT_EQ(notices, (std::vector<int>{2, 0}));

    dropdown.ClearOptions();  // silently back to 0, with nothing to show
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(caption.GetText(), "");
    // With no options there is no valid index above 0, so the value stays 0 and nothing is
    // announced.
    dropdown.SetValue(3);
    EXPECT_EQ(dropdown.Value(), 0);
    // The value is still 0, but it names an option again, so the caption must be refreshed by the
    // adding itself.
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
    // Show is refused just like the click, so code cannot open a dead control either.
    dropdown.Show();
    EXPECT_FALSE(dropdown.IsExpanded());
    dropdown.SetInteractable(true);
    dropdown.Show();
    box.GetGameObject().SetActive(false);
    EXPECT_FALSE(dropdown.IsExpanded());
}

// A drop-down near the top of the screen, so its list opens below it.
class DropdownListTest : public UiFixture {
protected:
    // The box covers y 800 to 860, which leaves ample room below for three rows of 50.
    ui::Image& box = ImageAt("Dropdown", canvas, {400, 800}, {300, 60});
    ui::Dropdown& dropdown = box.GetGameObject().AddComponent<ui::Dropdown>();
    std::vector<int> notices;

    DropdownListTest() {
        dropdown.AddOptions({"English", "Deutsch", "Français"});
        // Choosing index 1 before opening makes the marked row differ from the default first one.
        dropdown.SetValueWithoutNotify(1);
        dropdown.itemHeight = 50.0f;
        dropdown.onValueChanged.Subscribe([this](int value) { notices.push_back(value); });
    }

    void Click(glm::vec2 at) {
        eventSystem.PointerDown(at);
        eventSystem.PointerUp(at);
    }
    // Needs an open list, since List() is null while closed. The rows are the list's direct
    // children, in sibling order.
    std::vector<engine::GameObject*> Rows() {
        std::vector<engine::GameObject*> rows;
        for (engine::Transform* row : dropdown.List()->GetTransform().Children())
            rows.push_back(&row->GetGameObject());
        return rows;
    }
    ui::Rect RowRect(int index) { return Rows().at(index)->GetComponent<ui::RectTransform>()->ScreenRect(); }
};

TEST_F(DropdownListTest, OpenItDrawsOneRowPerOptionUnderItWithTheChosenOneMarked) {
    EXPECT_EQ(dropdown.List(), nullptr);
    Click({550, 830});
    ASSERT_NE(dropdown.List(), nullptr);
    ASSERT_EQ(Rows().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The rows stack downwards from the box's lower edge at 800, so their lower edges are at
        // 750, 700 and 650.
        EXPECT_EQ(RowRect(i), (ui::Rect{{400, 800 - 50.0f * (i + 1)}, {300, 50}})) << "under it, as wide";
        EXPECT_EQ(Rows()[i]->GetComponent<ui::Image>()->Color(),
                  i == 1 ? dropdown.chosenItemColor : dropdown.itemColor);
    }
    std::vector<std::string> texts;
    for (const engine::render::UiItem& item : engine::render::CollectInterface(engine.GetWorld())) {
        if (item.kind == engine::render::UiItem::Kind::Text)
            texts.push_back(item.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"English", "Deutsch", "Français"})) << "drawn, in order";
    EXPECT_EQ(eventSystem.CurrentSelectedGameObject(), Rows()[1]) << "the chosen row is selected";
}

TEST_F(DropdownListTest, ClickingARowChoosesItAndClickingBesideTheListLeavesTheChoice) {
    Click({550, 830});
    Click(RowRect(2).Center());
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.List(), nullptr);
    EXPECT_EQ(dropdown.Value(), 2);

    Click({550, 830});
    ASSERT_TRUE(dropdown.IsExpanded());
    // Kept because List() turns null on closing, while the object itself must survive until the
    // next frame for the ActiveSelf check.
    engine::GameObject* list = dropdown.List();
    Click({1500, 200});  // beside the list
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_FALSE(list->ActiveSelf()) << "gone from the picture at once";
    Click({550, 830});
    Click({550, 830});  // the drop-down again: the blocker over it closes the list
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(notices, std::vector<int>{2});
    // Closed lists are only hidden at first. This frame carries out their destruction, leaving the
    // base canvas with the box as its single child.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(ui::Canvas::AllEnabled().size(), 1u);
    EXPECT_EQ(canvas.GetTransform().Children().size(), 1u) << "the closed lists are destroyed";
}

TEST_F(DropdownListTest, WithNoRoomBelowTheListOpensAboveAndDisablingTheDropdownClosesIt) {
    // The box now covers y 40 to 100, and 40 units below cannot hold 150 of rows. The list fills
    // 100 to 250 instead, so the first row starts at 200.
    box.GetRectTransform()->anchoredPosition = {400, 40};
    dropdown.Show();
    ASSERT_TRUE(dropdown.IsExpanded());
    EXPECT_EQ(RowRect(0), (ui::Rect{{400, 200}, {300, 50}}))
        << "the rows stand over it, the first at the top";
    box.GetGameObject().SetActive(false);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.List(), nullptr);
}

}  // namespace
