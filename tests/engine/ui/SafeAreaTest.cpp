/*
 * Checks the part of the screen reported as safe and the component that fits a rectangle to it.
 * Screen keeps the area in pixels and cuts it to the current size, and SafeArea turns it into
 * anchors, as fractions of the parent, with no offsets left. The fit is made when the component is
 * added and again in a frame after the area or the screen changes, so tests run a frame between a
 * change and the check.
 */
#include <limits>

#include "engine/ui/SafeArea.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using ui_test::UiFixture;
namespace ui = engine::ui;
using engine::platform::PixelRect;
using engine::platform::Screen;

// Anchors are fractions: the pixels they give back may be a rounding off.
void ExpectNear(const ui::Rect& actual, const ui::Rect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(actual.size.x, expected.size.x, 1e-3f);
    EXPECT_NEAR(actual.size.y, expected.size.y, 1e-3f);
}

class SafeAreaTest : public UiFixture {
protected:
    // A panel with its own offsets, which the fit replaces.
    ui::RectTransform& MakePanel(engine::Component& parent) {
        ui::RectTransform& panel = Element("Panel", parent, {30, 40}, {100, 100});
        panel.GetGameObject().AddComponent<ui::SafeArea>();
        return panel;
    }
};

TEST_F(SafeAreaTest, TheScreenSafeAreaIsTheWholeScreenUnlessSetAndNeverBeyondIt) {
    EXPECT_EQ(Screen::SafeArea(), (PixelRect{0, 0, 1920, 1080}));
    Screen::SetSafeArea({80, 0, 1760, 1040});
    EXPECT_EQ(Screen::SafeArea(), (PixelRect{80, 0, 1760, 1040}));
    Screen::SetSize(1280, 720);  // set for the larger screen: cut to the new one
    // The area ran from 80 to 1840. Cut at 1280 it is 1200 wide, and its height drops from 1040 to
    // 720.
    EXPECT_EQ(Screen::SafeArea(), (PixelRect{80, 0, 1200, 720}));
    Screen::SetSafeArea({std::numeric_limits<float>::quiet_NaN(), 0, 10, 10});  // ignored
    // An area with a NaN in it is dropped whole, so the earlier one stays in force.
    EXPECT_EQ(Screen::SafeArea(), (PixelRect{80, 0, 1200, 720}));
    Screen::ResetSafeArea();
    EXPECT_EQ(Screen::SafeArea(), (PixelRect{0, 0, 1280, 720}));
}

TEST_F(SafeAreaTest, AtCreationTheRectangleIsFittedToTheSafeArea) {
    // Set before the panel is made and with no frame run, so the fit has to come from adding the
    // component.
    Screen::SetSafeArea({96, 54, 1728, 972});
    ui::RectTransform& panel = MakePanel(canvas);
    // 96 of 1920 is 0.05, and the right edge at 96+1728=1824 is 0.95 of it.
    EXPECT_FLOAT_EQ(panel.anchorMin.x, 0.05f);
    EXPECT_FLOAT_EQ(panel.anchorMin.y, 0.05f);
    EXPECT_FLOAT_EQ(panel.anchorMax.x, 0.95f);
    EXPECT_FLOAT_EQ(panel.anchorMax.y, 0.95f);
    EXPECT_EQ(panel.sizeDelta, glm::vec2(0, 0));
    ExpectNear(panel.ScreenRect(), ui::Rect{{96, 54}, {1728, 972}});
}

TEST_F(SafeAreaTest, InsideAnotherRectangleTheAnchorsAreFractionsOfIt) {
    ui::RectTransform& frame = Element("Frame", canvas, {0, 0}, {960, 1080});
    Screen::SetSafeArea({100, 0, 1720, 1080});  // cuts 100 px off the frame's left
    ui::RectTransform& panel = MakePanel(frame);
    EXPECT_NEAR(panel.anchorMin.x, 100.0f / 960.0f, 1e-6f);
    // The area goes on to 1820, past the frame's right edge at 960, so the anchor stops at 1 and
    // the panel is 860 wide.
    EXPECT_EQ(panel.anchorMax, glm::vec2(1, 1));
    ExpectNear(panel.ScreenRect(), ui::Rect{{100, 0}, {860, 1080}});
}

TEST_F(SafeAreaTest, ItFollowsAChangeOfTheSafeAreaOrTheScreen) {
    ui::RectTransform& panel = MakePanel(canvas);
    ExpectNear(panel.ScreenRect(), ui::Rect{{0, 0}, {1920, 1080}});
    Screen::SetSafeArea({0, 0, 1920, 1000});
    engine.Frame(1.0f / 60);
    ExpectNear(panel.ScreenRect(), ui::Rect{{0, 0}, {1920, 1000}});
    Screen::SetSize(1080, 1920);  // turned: the old area is cut to the new screen
    engine.Frame(1.0f / 60);
    // The width is cut from 1920 to 1080. The height stays 1000, since the taller screen has room
    // for it.
    ExpectNear(panel.ScreenRect(), ui::Rect{{0, 0}, {1080, 1000}});
}

}  // namespace
