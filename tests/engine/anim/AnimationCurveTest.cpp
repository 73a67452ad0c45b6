/*
 * Builds one curve from keys added out of order, then samples it.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

namespace {

using engine::anim::AnimationCurve;

TEST(AnimationCurve, KeysGoInTimeOrderAndTheValueRunsStraightBetweenThem) {
    AnimationCurve curve;
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 0.0f);
    // The result is the key's index: 2.0 lands at 0, 0.0 goes in front of it, and 1.0 lands
    // between them at 1.
    EXPECT_EQ(curve.AddKey(2.0f, 10.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 4.0f), 1);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1) << "one key a time";
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.0f);
    // Halfway from 4 to 10.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 7.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f) << "held before the first";
    EXPECT_FLOAT_EQ(curve.Evaluate(5.0f), 10.0f) << "and after the last";
}

}  // namespace
