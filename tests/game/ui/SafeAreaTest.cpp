/*
 * Checks how a panel's anchors are fitted to the screen's safe area, which happens once when the
 * component is made and again when UpdateSafeArea() is called. Screen size and safe area are
 * static state, so a test sets them before it builds its panel.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/helpers/SafeArea.h"
#include "tests/game/ui/HelperFixture.h"

namespace helper_test {
namespace {

using engine::platform::Screen;

// A panel with anchors of its own, fitted by the game's SafeArea when it is made.
class SafeAreaTest : public HelperFixture {
protected:
    engine::ui::RectTransform& Panel() {
        engine::GameObject& panel = Build(json::parse(R"({
          "name": "Panel",
          "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0.2, 0.3], "anchorMax": [0.4, 0.5],
                                                 "sizeDelta": [10, 20]}},
            {"type": "UI_SafeArea"}
          ]
        })"));
        return *panel.GetComponent<engine::ui::RectTransform>();
    }
};

TEST_F(SafeAreaTest, AtCreationTheAnchorsBecomeTheSafeAreaAsFractionsOfTheScreen) {
    Screen::SetSize(2000, 1000);
    // Given as x, y, width and height. The lower anchor is 100/2000 and 50/1000; the upper is (100
    // + 1700)/2000 = 0.9 and (50 + 900)/1000 = 0.95.
    Screen::SetSafeArea({100, 50, 1700, 900});
    engine::ui::RectTransform& panel = Panel();
    EXPECT_EQ(panel.anchorMin, glm::vec2(0.05f, 0.05f));
    EXPECT_EQ(panel.anchorMax, glm::vec2(0.9f, 0.95f));
    EXPECT_EQ(panel.sizeDelta, glm::vec2(10, 20)) << "only the anchors";

    Screen::SetSafeArea({0, 0, 1000, 1000});
    // The frames give the component a chance to react, so the unchanged anchor shows that it does
    // not watch for changes.
    Frames(2, 0.02f);
    EXPECT_EQ(panel.anchorMax, glm::vec2(0.9f, 0.95f)) << "a later change is not followed";
    panel.GetGameObject().GetComponent<Quorvane::UI::SafeArea>()->UpdateSafeArea();
    EXPECT_EQ(panel.anchorMax, glm::vec2(0.5f, 1.0f)) << "unless asked";
}

TEST_F(SafeAreaTest, AScreenOfNoSizeLeavesTheLayoutAsItWas) {
    // One zero side is enough to make a fraction of the screen meaningless, so each side is tried
    // alone as well as both together.
    for (const glm::ivec2 size : {glm::ivec2(0, 0), glm::ivec2(1920, 0), glm::ivec2(0, 1080)}) {
        Screen::SetSize(size.x, size.y);
        // Cleared on each pass so that the count below belongs to this panel alone: one warning
        // for each fitting that is skipped.
        log.Clear();
        engine::ui::RectTransform& panel = Panel();
        EXPECT_EQ(panel.anchorMin, glm::vec2(0.2f, 0.3f)) << size.x << " x " << size.y;
        EXPECT_EQ(panel.anchorMax, glm::vec2(0.4f, 0.5f));
        EXPECT_EQ(log.Warnings().size(), 1u);
    }
}

}  // namespace
}  // namespace helper_test
