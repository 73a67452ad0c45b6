/*
 * Checks the ease curves as plain functions from time to progress, without an engine. One test
 * walks through the curves by number and checks the properties they share at both ends. A table
 * then pins single points of each curve's formula, and the last tests fix the default curve and
 * the conversion between curves and their names.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace tween_test {
namespace {

using engine::tween::Ease;
using engine::tween::EaseFromName;
using engine::tween::EaseName;
using engine::tween::Evaluate;

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < engine::tween::kEaseCount; ++i) {
        // Relies on the enumerators being numbered from 0 up to kEaseCount - 1 without gaps.
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(EaseName(ease));
        // Exact equality, because a tween that has run its full time should land on its end value
        // and not near it.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        // Out of range clamps to the ends.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
        // Close to the ends the curve is close to them too: no jump at either end.
        EXPECT_NEAR(Evaluate(ease, 1e-6f), 0.0f, 0.01f);
        // The margin leaves room for steep or offset curves. The exponential 2^(10t - 10) is still
        // about 0.00098 near t = 0, and the circular ease-out has already reached about 0.0014 at
        // t = 1e-6.
        EXPECT_NEAR(Evaluate(ease, 1.0f - 1e-6f), 1.0f, 0.01f);
    }
}

struct Point {
    Ease ease;
    float t;
    float value;
};

class EaseMidpointTest : public ::testing::TestWithParam<Point> {};

TEST_P(EaseMidpointTest, MatchesTheStandardFormula) {
    const Point& point = GetParam();
    EXPECT_NEAR(Evaluate(point.ease, point.t), point.value, 1e-5f)
        << EaseName(point.ease) << " at " << point.t;
}

// Some points follow from others. OutQuad at 0.25 is 1 - 0.75^2 = 0.4375. InOutCubic at 0.25 is
// half of InCubic at 0.5, 0.125 / 2 = 0.0625. InBounce at 0.5 is 1 minus OutBounce at 0.5, 1 -
// 0.765625 = 0.234375.
INSTANTIATE_TEST_SUITE_P(
    Ease, EaseMidpointTest,
    ::testing::Values(Point{Ease::Linear, 0.3f, 0.3f}, Point{Ease::InQuad, 0.5f, 0.25f},
                      Point{Ease::OutQuad, 0.5f, 0.75f}, Point{Ease::OutQuad, 0.25f, 0.4375f},
                      Point{Ease::InOutQuad, 0.25f, 0.125f}, Point{Ease::InOutQuad, 0.75f, 0.875f},
                      Point{Ease::InCubic, 0.5f, 0.125f}, Point{Ease::OutCubic, 0.5f, 0.875f},
                      Point{Ease::InOutCubic, 0.25f, 0.0625f}, Point{Ease::InQuart, 0.5f, 0.0625f},
                      Point{Ease::OutQuart, 0.5f, 0.9375f}, Point{Ease::InOutQuart, 0.25f, 0.03125f},
                      Point{Ease::InQuint, 0.5f, 0.03125f}, Point{Ease::OutQuint, 0.5f, 0.96875f},
                      Point{Ease::InOutQuint, 0.75f, 0.984375f}, Point{Ease::InSine, 0.5f, 0.29289322f},
                      Point{Ease::OutSine, 0.5f, 0.70710678f}, Point{Ease::InOutSine, 0.25f, 0.14644661f},
                      Point{Ease::InExpo, 0.5f, 0.03125f}, Point{Ease::OutExpo, 0.5f, 0.96875f},
                      Point{Ease::InOutExpo, 0.25f, 0.015625f}, Point{Ease::InCirc, 0.5f, 0.13397460f},
                      Point{Ease::OutCirc, 0.5f, 0.86602540f}, Point{Ease::InOutCirc, 0.25f, 0.0669873f},
                      // Back overshoots by about 10%: below 0 on the way in, above 1 on the way out.
                      Point{Ease::InBack, 0.5f, -0.0876975f}, Point{Ease::OutBack, 0.5f, 1.0876975f},
                      Point{Ease::InOutBack, 0.5f, 0.5f}, Point{Ease::InElastic, 0.5f, -0.015625f},
                      Point{Ease::OutElastic, 0.5f, 1.015625f}, Point{Ease::InOutElastic, 0.5f, 0.5f},
                      Point{Ease::InBounce, 0.5f, 0.234375f}, Point{Ease::OutBounce, 0.5f, 0.765625f},
                      Point{Ease::OutBounce, 0.2f, 0.3025f}, Point{Ease::InOutBounce, 0.25f, 0.1171875f}));

TEST(EaseTest, TheDefaultIsQuadraticEaseOut) {
    EXPECT_EQ(engine::tween::kDefaultEase, Ease::OutQuad);
}

TEST(EaseTest, NamesReadBack) {
    for (int i = 0; i < engine::tween::kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        // An unknown name gives an empty optional, which compares unequal to any curve. Two curves
        // sharing a name would fail here too, since a name can read back as only one of them.
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    EXPECT_EQ(EaseName(Ease::OutBounce), "OutBounce");
    EXPECT_FALSE(EaseFromName("Wobbly").has_value());
}

}  // namespace
}  // namespace tween_test
