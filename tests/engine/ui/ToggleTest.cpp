/*
 * Drives a toggle with simulated pointer presses and with its setters, then checks its state, its
 * check mark and the notices it sends. The fixture nests panel, toggle box and check mark, and
 * records each notice in order, so a test compares the whole history and not just a count. Presses
 * go straight to the event system, so no frame has to run.
 */
#include <vector>

#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using ui_test::UiFixture;
namespace ui = engine::ui;

// A toggle at (0,0)-(100,100) with a check mark inside it, inside a group.
class ToggleTest : public UiFixture {
protected:
    // Each initializer below uses members declared above it, so the declaration order is also the
    // build order.
    ui::RectTransform& panel = Element("Panel", canvas, {0, 0}, {400, 400});
    ui::CanvasGroup& group = panel.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::Image& box = ImageAt("Toggle", panel);
    ui::Toggle& toggle = box.GetGameObject().AddComponent<ui::Toggle>();
    ui::Image& checkmark = ImageAt("Checkmark", box, {20, 20}, {60, 60});
    std::vector<bool> notices;

    ToggleTest() {
        toggle.graphic = &checkmark;
        toggle.onValueChanged.Subscribe([this](bool isOn) { notices.push_back(isOn); });
    }

    void Click(ui::PointerButton which = ui::PointerButton::Left) {
        // The point lies in both the toggle's square and the check mark's, which spans (20,20) to
        // (80,80).
        eventSystem.PointerDown({50, 50}, which);
        eventSystem.PointerUp({50, 50}, which);
    }
};

TEST_F(ToggleTest, AClickFlipsItAndTellsTheNewState) {
    ASSERT_FALSE(toggle.IsOn());
    Click();  // on the check mark, which has no handler: the toggle takes it
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(checkmark.Enabled());
    Click();
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(checkmark.Enabled());
    EXPECT_EQ(notices, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, SettingTellsOnlyAChangeAndTheSilentSetterNothing) {
    toggle.SetIsOn(false);  // already off
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(checkmark.Enabled());
    // The silent setter left it on, so this is the one change that is told: the list holds a
    // single false.
    toggle.SetIsOn(false);
    EXPECT_EQ(notices, std::vector<bool>{false});
}

TEST_F(ToggleTest, OnlyALeftClickWhileInteractableInItselfAndItsGroupsFlipsIt) {
    struct Case {
        const char* name;
        ui::PointerButton which;
        bool interactable, groupInteractable, enabled;
        bool flips;
    };
    const std::vector<Case> cases{
        {"left, interactable", ui::PointerButton::Left, true, true, true, true},
        {"right button", ui::PointerButton::Right, true, true, true, false},
        {"not interactable", ui::PointerButton::Left, false, true, true, false},
        {"a group above not interactable", ui::PointerButton::Left, true, false, true, false},
        {"disabled", ui::PointerButton::Left, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the toggle on, so every case starts again from off and sets all
        // three conditions anew.
        toggle.SetIsOnWithoutNotify(false);
        toggle.SetInteractable(c.interactable);
        group.SetInteractable(c.groupInteractable);
        toggle.SetEnabled(c.enabled);
        Click(c.which);
        EXPECT_EQ(toggle.IsOn(), c.flips);
    }
}

}  // namespace
