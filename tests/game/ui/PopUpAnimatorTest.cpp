/*
 * Plays the pop-up animation in fixed steps and samples its scale, position and active flag along
 * the way. By default it zooms in within 0.25 s, shakes sideways until about 1.25 s, zooms out
 * late in its second second and then deactivates its object. The other tests change one part of
 * this at a time through the component's fields. A pop-up starts when it is built, so it has to be
 * built before the first RunTo().
 */
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "tests/game/ui/HelperFixture.h"

namespace helper_test {
namespace {

constexpr float kFrame = 0.01f;

// A pop-up that sits at (0, 120) of its canvas, with the default timing unless a test says otherwise.
class PopUpAnimatorTest : public HelperFixture {
protected:
    engine::GameObject& Popup(const json& fields = json::object()) {
        return Build({{"name", "Popup"},
                      {"components",
                       {{{"type", "RectTransform"}, {"fields", {{"anchoredPosition", {0, 120}}}}},
                        {{"type", "UI_PopUpAnimator"}, {"fields", fields}}}}});
    }
    static float Scale(const engine::GameObject& popup) { return popup.GetTransform().LocalScale().x; }
    static glm::vec2 Position(const engine::GameObject& popup) {
        return popup.GetComponent<engine::ui::RectTransform>()->anchoredPosition;
    }
    // Steps to `seconds` after the start, counted in frames of kFrame.
    void RunTo(float seconds) {
        // The half frame absorbs rounding in the running sum: without it, ten steps that add up to
        // slightly under 0.1 would cause an eleventh. The clock belongs to the fixture, so pop-ups
        // built together share it.
        while (elapsed + kFrame / 2 < seconds) {
            engine.Frame(kFrame);
            elapsed += kFrame;
        }
    }
    float elapsed = 0.0f;
};

TEST_F(PopUpAnimatorTest, ZoomsInShakesSidewaysZoomsOutAndIsGoneAtTwoSeconds) {
    engine::GameObject& popup = Popup();
    EXPECT_EQ(Scale(popup), 0.0f) << "it grows from nothing";
    RunTo(0.1f);
    EXPECT_GT(Scale(popup), 0.0f);
    EXPECT_LT(Scale(popup), 1.0f);
    EXPECT_EQ(Position(popup), glm::vec2(0, 120)) << "no shake while it zooms in";
    RunTo(0.25f);
    EXPECT_FLOAT_EQ(Scale(popup), 1.0f);
    float widest = 0.0f;
    // Steps one frame at a time and keeps the largest distance to either side, since a single
    // sample could catch the shake as it crosses the middle.
    while (elapsed < 1.25f) {
        RunTo(elapsed + kFrame);
        widest = std::max(widest, std::fabs(Position(popup).x));
        EXPECT_EQ(Position(popup).y, 120.0f);
    }
    EXPECT_GT(widest, 25.0f);
    EXPECT_LE(widest, 50.0f);
    RunTo(1.3f);
    EXPECT_EQ(Position(popup), glm::vec2(0, 120)) << "the shake ends where it began";
    RunTo(1.74f);
    EXPECT_FLOAT_EQ(Scale(popup), 1.0f);
    RunTo(1.9f);
    EXPECT_LT(Scale(popup), 1.0f);
    EXPECT_TRUE(popup.ActiveSelf());
    RunTo(2.01f);
    EXPECT_FALSE(popup.ActiveSelf());
}

TEST_F(PopUpAnimatorTest, ItPlaysWhileTheGameIsPausedUnlessToldToUseGameTime) {
    // Comes before the pop-ups are built, so the one on game time stays at its starting scale of 0
    // and does not advance at all.
    Pause(true);
    engine::GameObject& unscaled = Popup();
    engine::GameObject& scaled = Popup({{"_unscaled", false}});
    RunTo(2.1f);
    EXPECT_FALSE(unscaled.ActiveSelf());
    EXPECT_TRUE(scaled.ActiveSelf());
    EXPECT_EQ(Scale(scaled), 0.0f);
}

TEST_F(PopUpAnimatorTest, WithoutZoomOutOrDisableItStays) {
    // Disabling is still at its default here, yet the object stays on: deactivation belongs to the
    // end of the zoom-out, which this pop-up does not have.
    engine::GameObject& kept = Popup({{"_zoomOut", false}});
    engine::GameObject& shown = Popup({{"_disable", false}, {"_punch", false}});
    // Well past the 2 s at which a default pop-up would be gone.
    RunTo(2.5f);
    EXPECT_TRUE(kept.ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(kept), 1.0f);
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_EQ(Scale(shown), 0.0f) << "zoomed out, but left on";
}

}  // namespace
}  // namespace helper_test
