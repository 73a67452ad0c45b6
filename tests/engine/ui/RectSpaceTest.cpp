/*
 * Checks the conversion between screen pixels and a rectangle's own units, measured from its
 * pivot, in both directions and at two canvas scales. The panel's pivot is off centre, so mixing
 * it up with the centre or a corner would show.
 */
#include <array>
#include <vector>

#include "engine/ui/RectSpace.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using ui_test::UiFixture;
namespace ui = engine::ui;

// A 400 by 200 panel at (400,200)-(800,400) whose pivot, a quarter in from its bottom left, sits at
// (500,250) on a 1920x1080 screen.
class RectSpaceTest : public UiFixture {
protected:
    ui::RectTransform& panel = Element("Panel", canvas, {500, 250}, {400, 200});

    RectSpaceTest() { panel.pivot = {0.25f, 0.25f}; }
};

TEST_F(RectSpaceTest, ScreenPointsBecomeCanvasUnitsFromThePivotAndBack) {
    struct Case {
        int width, height;
        glm::vec2 screen, local;
    };
    const std::vector<Case> cases{
        {1920, 1080, {500, 250}, {0, 0}},
        {1920, 1080, {600, 200}, {100, -50}},
        {960, 540, {250, 125}, {0, 0}},     // half scale: the pivot is at half the pixels
        {960, 540, {300, 100}, {100, -50}}  // and a pixel is two canvas units
    };
    // At 960x540 the pivot is at (250,125), so the screen point (300,100) is (50,-25) pixels away,
    // which is (100,-50) units at half scale.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " at " << c.screen.x << "," << c.screen.y);
        engine::platform::Screen::SetSize(c.width, c.height);
        EXPECT_EQ(ui::ScreenToLocalPoint(panel, c.screen), c.local);
        EXPECT_EQ(ui::LocalToScreenPoint(panel, c.local), c.screen);
    }
}

TEST_F(RectSpaceTest, AChildAnchoredAtThePivotSitsAtTheLocalPointItIsGiven) {
    ui::RectTransform& marker = Element("Marker", panel, {0, 0}, {20, 20});
    // Anchored at the panel's pivot, the marker counts its position from the same point as
    // ScreenToLocalPoint does.
    marker.anchorMin = marker.anchorMax = panel.pivot;
    marker.pivot = {0.5f, 0.5f};
    engine::platform::Screen::SetSize(960, 540);
    const glm::vec2 target{420, 77};
    // The pivot is at pixel (250,125), so (420,77) becomes (340,-96) units, and laying the marker
    // out halves that again.
    marker.anchoredPosition = ui::ScreenToLocalPoint(panel, target);
    EXPECT_EQ(marker.ScreenRect().Center(), target);
}

TEST_F(RectSpaceTest, CornersGoClockwiseFromTheBottomLeft) {
    EXPECT_EQ(ui::ScreenCorners(panel), (std::array<glm::vec2, 4>{glm::vec2(400, 200), glm::vec2(400, 400),
                                                                  glm::vec2(800, 400), glm::vec2(800, 200)}));
}

}  // namespace
