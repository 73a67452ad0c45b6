/*
 * Checks where rectangles end up on the screen. Layout is worked out from anchors, pivot, position
 * and size within the parent and then multiplied by the canvas scale, which comes from the screen
 * size. Shown corners and hit tests add the transform's scale and rotation on top, which layout
 * leaves out. The fixture starts at 1920x1080, where one canvas unit is one pixel, and tests
 * change the screen size to see the results follow.
 */
#include <vector>

#include "tests/engine/ui/UiTestSupport.h"

namespace {

using ui_test::UiFixture;
namespace ui = engine::ui;

// One set of fields with the rectangle expected at each of two screen sizes. Rectangles are a
// lower left corner and a size, in pixels.
struct Layout {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    ui::Rect at1920x1080;
    ui::Rect at960x540;
};

// With the anchors at opposite corners, sizeDelta is added to the parent's size: 1920-40 by
// 1080-20 is 1880 by 1060, and the centred pivot leaves margins of 20 and 10. For the top right
// case the pivot lands at (1910,1070), and taking off the size of 100 by 50 gives (1810,1020).
const std::vector<Layout> kLayouts{
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {{860, 490}, {200, 100}},
     {{430, 245}, {100, 50}}},
    {"stretched with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-40, -20},
     {{20, 10}, {1880, 1060}},
     {{10, 5}, {940, 530}}},
    {"top right by its corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -10},
     {100, 50},
     {{1810, 1020}, {100, 50}},
     {{905, 510}, {50, 25}}},
    {"stretched along the bottom",
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {0, 30},
     {0, 60},
     {{0, 30}, {1920, 60}},
     {{0, 15}, {960, 30}}},
};

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, RectanglesFollowAnchorsPivotAndTheCanvasScale) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        ui::RectTransform& rect = Element(layout.name, canvas);
        rect.anchorMin = layout.anchorMin;
        rect.anchorMax = layout.anchorMax;
        rect.pivot = layout.pivot;
        rect.anchoredPosition = layout.anchoredPosition;
        rect.sizeDelta = layout.sizeDelta;

        engine::platform::Screen::SetSize(1920, 1080);
        EXPECT_EQ(rect.ScreenRect(), layout.at1920x1080);
        // The same rectangle is asked again after the resize, so an answer kept from the first
        // size would fail.
        engine::platform::Screen::SetSize(960, 540);
        EXPECT_EQ(rect.ScreenRect(), layout.at960x540);
    }
}

TEST_F(RectTransformTest, AChildIsLaidOutInItsParentsRectangle) {
    ui::RectTransform& parent = Element("Panel", canvas);
    parent.anchorMin = parent.anchorMax = parent.pivot = {0.5f, 0.5f};
    parent.sizeDelta = {200, 100};
    // The parent's corner is at (860,490), so an offset of (10,10) puts the icon at (870,500).
    ui::RectTransform& child = Element("Icon", parent, {10, 10}, {50, 20});
    ui::RectTransform& filler = Element("Fill", parent, {0, 0}, {0, 0});
    // The anchors now span half the parent's width and its full height. With a sizeDelta of zero
    // the result is 100 by 100 in a parent of 200 by 100.
    filler.anchorMax = {0.5f, 1.0f};

    EXPECT_EQ(child.ScreenRect(), (ui::Rect{{870, 500}, {50, 20}}));
    EXPECT_EQ(filler.ScreenRect(), (ui::Rect{{860, 490}, {100, 100}}));
    engine::platform::Screen::SetSize(960, 540);
    EXPECT_EQ(child.ScreenRect(), (ui::Rect{{435, 250}, {25, 10}}));
    EXPECT_EQ(filler.ScreenRect(), (ui::Rect{{430, 245}, {50, 50}}));
}

TEST_F(RectTransformTest, TheCanvasCoversTheScreenWhateverItsOwnFields) {
    // These values would move and shrink an ordinary element; on the canvas's own object they
    // change nothing.
    auto& own = *canvas.GetGameObject().GetComponent<ui::RectTransform>();
    own.anchoredPosition = {300, 300};
    own.sizeDelta = {5, 5};
    engine::platform::Screen::SetSize(1280, 720);
    EXPECT_EQ(own.ScreenRect(), (ui::Rect{{0, 0}, {1280, 720}}));
}

class CanvasScalerTest : public UiFixture {};

TEST_F(CanvasScalerTest, MatchingHalfWidthHalfHeightWeighsBothRatiosEvenly) {
    struct Case {
        int width, height;
        float scale;
    };
    // The scale is the geometric mean of width/1920 and height/1080. For 3840x1080 the ratios are
    // 2 and 1, giving the root of 2; for 1080x1920 they are 0.5625 and about 1.78, whose product
    // is 1.
    const std::vector<Case> cases{
        {1920, 1080, 1.0f}, {960, 540, 0.5f},
        {3840, 2160, 2.0f}, {3840, 1080, 1.41421356f},  // twice as wide only: the geometric mean
        {1080, 1920, 1.0f},                             // portrait: the ratios cancel
        {0, 0, 1.0f}};                                  // no screen yet: no scaling, no NaN
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        engine::platform::Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f);
    }
}

TEST_F(CanvasScalerTest, MatchingWidthOrHeightFollowsThatSideAlone) {
    // The ratios are 2 across and 1 up, so the two ends of the setting give different scales.
    engine::platform::Screen::SetSize(3840, 1080);
    canvas.matchWidthOrHeight = 0.0f;
    EXPECT_NEAR(canvas.ScaleFactor(), 2.0f, 1e-5f);
    canvas.matchWidthOrHeight = 1.0f;
    EXPECT_NEAR(canvas.ScaleFactor(), 1.0f, 1e-5f);
}

}  // namespace

namespace ui_test {
namespace {

using ShownRectTest = UiFixture;

TEST_F(ShownRectTest, ScaleAndTurnAboutThePivotMoveWhatShowsAndIsHitButNotTheLayout) {
    // A 200 x 100 panel centred on the screen, half scaled, and a child in its top-right corner.
    ui::RectTransform& panel = Element("Panel", canvas, {860, 490}, {200, 100});
    // Pivot and position change together, so the rectangle stays put while scale and rotation now
    // work about its centre (960,540).
    panel.pivot = {0.5f, 0.5f};
    panel.anchoredPosition = {960, 540};
    ui::Image& corner = ImageAt("Corner", panel, {180, 80}, {20, 20});
    const ui::Rect laidOut = panel.ScreenRect();

    panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    EXPECT_EQ(panel.ScreenRect(), laidOut) << "layout is untouched";
    const auto shown = panel.ShownCorners();
    // Half of the 200 by 100 panel about (960,540) reaches 50 across and 25 up to either side.
    EXPECT_EQ(shown[0], glm::vec2(910, 515));
    EXPECT_EQ(shown[2], glm::vec2(1010, 565));
    // Unscaled, the corner image covers (1040,570) to (1060,590). At half scale it covers
    // (1000,555) to (1010,565), which holds the next point tested.
    EXPECT_EQ(TopAt({1055, 585}), "") << "where the unscaled corner would be";
    EXPECT_EQ(TopAt({1005, 560}), "Corner") << "the child shrinks with its parent";

    // A quarter turn anticlockwise about the pivot: the top-right corner comes to the top left.
    panel.GetTransform().SetLocalScale({1, 1, 1});
    panel.GetTransform().SetLocalEulerAngles({0, 0, 90});
    const auto turned = corner.GetRectTransform()->ShownCorners();
    // Index 0 is still the image's own bottom left. It was (80,30) from the pivot, and a quarter
    // turn makes that (-30,80), so it shows at (930,620).
    EXPECT_NEAR(turned[0].x, 930.0f, 1e-3f);
    EXPECT_NEAR(turned[0].y, 620.0f, 1e-3f);
    EXPECT_EQ(TopAt({920, 630}), "Corner");

    // A scale of zero cannot be undone to map the pointer back, so even the pivot itself must
    // count as a miss.
    panel.GetTransform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(TopAt({960, 540}), "") << "scaled to nothing, nothing is hit";
}

}  // namespace
}  // namespace ui_test
