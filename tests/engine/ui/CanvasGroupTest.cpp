/*
 * Checks how nested canvas groups combine into the state that an element below them sees, and that
 * a tween can fade a group. A window holds a panel that holds a label; the tests change the two
 * groups and read the result at the label through StateOf, which works it out from the groups
 * above.
 */
#include "engine/tween/Tweens.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using ui_test::UiFixture;
namespace ui = engine::ui;

class CanvasGroupTest : public UiFixture {
protected:
    ui::RectTransform& window = Element("Window", canvas);
    ui::RectTransform& panel = Element("Panel", window);
    ui::RectTransform& label = Element("Label", panel);
    ui::CanvasGroup& windowGroup = window.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::CanvasGroup& panelGroup = panel.GetGameObject().AddComponent<ui::CanvasGroup>();

    ui::GroupState LabelState() const { return ui::CanvasGroup::StateOf(label.GetGameObject()); }
};

TEST_F(CanvasGroupTest, EffectiveValuesCombineEveryEnabledGroupAbove) {
    windowGroup.SetAlpha(0.5f);
    panelGroup.SetAlpha(0.5f);
    windowGroup.SetInteractable(false);
    panelGroup.SetBlocksRaycasts(false);
    // Alphas multiply, 0.5 * 0.5, while one group saying no is enough for the two flags.
    EXPECT_FLOAT_EQ(LabelState().alpha, 0.25f);
    EXPECT_FALSE(LabelState().interactable);
    EXPECT_FALSE(LabelState().blocksRaycasts);
    // The panel's group acts downwards only; the window above it still blocks.
    EXPECT_TRUE(ui::CanvasGroup::StateOf(window.GetGameObject()).blocksRaycasts);

    windowGroup.SetEnabled(false);  // a disabled group has no say
    EXPECT_FLOAT_EQ(LabelState().alpha, 0.5f);
    EXPECT_TRUE(LabelState().interactable);

    windowGroup.SetEnabled(true);
    // The panel now cuts off the window's group, leaving its own 0.5 and its own flags.
    panelGroup.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(LabelState().alpha, 0.5f);
    EXPECT_TRUE(LabelState().interactable);
}

TEST_F(CanvasGroupTest, AlphaStaysBetweenZeroAndOne) {
    windowGroup.SetAlpha(3.0f);
    EXPECT_FLOAT_EQ(windowGroup.Alpha(), 1.0f);
    windowGroup.SetAlpha(-1.0f);
    EXPECT_FLOAT_EQ(windowGroup.Alpha(), 0.0f);
}

TEST_F(CanvasGroupTest, ATweenFadesTheGroupAndEverythingInIt) {
    // Must exist before the fade starts and stay alive through the frames that run it.
    engine::tween::TweenModule tweens{engine};
    engine::tween::Fade(windowGroup, 0.0f, 1.0f);
    // Two seconds for a fade of one, so rounding in the summed steps cannot leave it short of its
    // end.
    for (int i = 0; i < 20; ++i)
        engine.Frame(0.1f);
    EXPECT_FLOAT_EQ(windowGroup.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(LabelState().alpha, 0.0f);
}

}  // namespace
