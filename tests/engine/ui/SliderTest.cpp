/*
 * Checks a slider's value from three sides: set by code, set as a fraction of the range, and
 * dragged by the pointer. All of them end in the same value, which is kept in the range, rounded
 * if asked, shown by the anchors of the fill and the handle, and told to listeners when it
 * changes. The fixture collects those notices, so a test can check how many came as well as the
 * final value.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using ui_test::UiFixture;
namespace ui = engine::ui;

// A slider 200 wide at x 100-300, with a fill and a handle, that writes down every notice.
class SliderTest : public UiFixture {
protected:
    ui::Image& track = ImageAt("Slider", canvas, {100, 0}, {200, 20});
    ui::Slider& slider = track.GetGameObject().AddComponent<ui::Slider>();
    ui::RectTransform& fill = Element("Fill", track);
    ui::RectTransform& handle = Element("Handle", track);
    std::vector<float> notices;

    SliderTest() {
        slider.fillRect = &fill;
        slider.handleRect = &handle;
        slider.onValueChanged.Subscribe([this](float value) { notices.push_back(value); });
    }

    // Sets one end after the other, so a value outside the new range is moved and may add a notice
    // on the way.
    void Range(float min, float max, bool whole) {
        slider.SetMinValue(min);
        slider.SetMaxValue(max);
        slider.SetWholeNumbers(whole);
    }
};

TEST_F(SliderTest, TheValueStaysInTheRangeAndIsWholeWhenAsked) {
    struct Case {
        const char* name;
        float min, max;
        bool whole;
        float set, value;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Rounding comes before the limits: 3.6 becomes 4 and is then held at 3.7, which is not whole.
    const std::vector<Case> cases{
        {"inside", 0, 10, false, 2.5f, 2.5f},
        {"below", 0, 10, false, -3, 0},
        {"above", 0, 10, false, 12, 10},
        {"rounded down", 0, 4, true, 2.4f, 2},
        {"rounded up", 0, 4, true, 2.6f, 3},
        {"a half rounds away from zero", 0, 4, true, 2.5f, 3},
        {"rounded, then kept under an end that is not whole", 0.5f, 3.7f, true, 3.6f, 3.7f},
        {"a range given backwards", 4, 0, false, 5, 4},
        {"not a number is ignored", 0, 10, false, nan, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Range(c.min, c.max, c.whole);
        // Starts every case from 1, which lies in all of these ranges, so the NaN case can show
        // that the old value is kept.
        slider.SetValue(1);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.value);
    }
}

TEST_F(SliderTest, ChangesNotifyOnceAndTheSilentSetterNever) {
    Range(0, 10, false);
    slider.SetValue(4);
    slider.SetValue(4);   // no change
    slider.SetValue(12);  // told as the clamped value
    slider.SetValueWithoutNotify(3);
    EXPECT_FLOAT_EQ(slider.Value(), 3);
    slider.SetMaxValue(2);   // the range moved the value
    slider.SetMinValue(-5);  // the value stays where it is
    // The second 4 and the silent 3 leave no notice. Lowering the maximum to 2 pushes the 3 down
    // and does tell, while the new minimum moves nothing.
    EXPECT_EQ(notices, (std::vector<float>{4, 10, 2}));
}

TEST_F(SliderTest, NormalizedValueIsTheFractionOfTheRangeAndMovesTheFillAndHandle) {
    Range(2, 6, false);
    // A quarter of the way from 2 to 6 is 3.
    slider.SetNormalizedValue(0.25f);
    EXPECT_FLOAT_EQ(slider.Value(), 3);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);
    // The fill stretches by its far anchor alone; the handle moves both anchors and so keeps its
    // width.
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.25f);
    EXPECT_FLOAT_EQ(handle.anchorMin.x, 0.25f);
    EXPECT_FLOAT_EQ(handle.anchorMax.x, 0.25f);
    slider.SetNormalizedValue(2.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 6);
    Range(5, 5, false);  // an empty range has no fraction
    // Dividing by a range of zero would give NaN, so the answer has to be a plain 0.
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.0f);
}

TEST_F(SliderTest, PressingAndDraggingPutTheValueUnderThePointerFromTheFirstMove) {
    Range(0, 200, false);  // a unit a pixel
    eventSystem.PointerDown({150, 10});
    EXPECT_FLOAT_EQ(slider.Value(), 50);
    eventSystem.PointerMove({155, 10});  // under the drag threshold, yet the knob follows
    EXPECT_FLOAT_EQ(slider.Value(), 55);
    eventSystem.PointerMove({900, 500});  // far off the slider: still its drag, at the end
    EXPECT_FLOAT_EQ(slider.Value(), 200);
    eventSystem.PointerMove({-50, 10});
    eventSystem.PointerUp({-50, 10});
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    // One notice for each new value; the release adds none, since the value is already 0.
    EXPECT_EQ(notices, (std::vector<float>{50, 55, 200, 0}));

    // Comes after the notices are compared, because this press adds to them.
    Range(0, 4, true);
    eventSystem.PointerDown({240, 10});  // 0.7 across: 2.8, rounded
    eventSystem.PointerUp({240, 10});
    EXPECT_FLOAT_EQ(slider.Value(), 3);
}

TEST_F(SliderTest, ThePointerIsReadAlongTheSliderAsItShowsScaledInsideAPanel) {
    // Half scale about the track's own pivot (its bottom-left corner at 100, 0): it shows at 100-200.
    Range(0, 200, false);
    // The slider now shows 100 pixels wide, so x 150 is half way. Read against its layout width of
    // 200 it would be a quarter, or 50.
    track.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    eventSystem.PointerDown({150, 5});
    eventSystem.PointerUp({150, 5});
    EXPECT_FLOAT_EQ(slider.Value(), 100) << "half way along what shows";
}

TEST_F(SliderTest, ThePointerMovesItOnlyWithTheLeftButtonWhileInteractable) {
    Range(0, 1, false);
    eventSystem.PointerDown({200, 10}, ui::PointerButton::Right);
    eventSystem.PointerUp({200, 10}, ui::PointerButton::Right);
    // The group sits on the slider's own object and blocks the left button as well.
    track.GetGameObject().AddComponent<ui::CanvasGroup>().SetInteractable(false);
    eventSystem.PointerDown({250, 10});
    eventSystem.PointerMove({290, 10});
    EXPECT_TRUE(notices.empty());
    slider.SetValue(0.5f);  // code still sets it
    // Holds the one value set by code, so none of the pointer events got through.
    EXPECT_EQ(notices, std::vector<float>{0.5f});
}

}  // namespace
