/*
 * Checks the range and seed functions of the engine's random numbers. The generator's state is
 * shared through static calls, and only the last test sets a seed, so the statistical tests need
 * limits wide enough for any sequence.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

TEST(EngineRandomTest, RangeIsUniformOverMinToMaxExclusive) {
    std::vector<int> counts(4, 0);
    for (int i = 0; i < 4000; ++i) {
        const int value = engine::Random::Range(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 2);
        // Adding 2 maps -2..1 to the indexes 0..3.
        ++counts[static_cast<std::size_t>(value + 2)];
    }
    // About 1000 draws are expected for each value, with a standard deviation near 27, so a fair
    // generator practically never leaves these limits.
    for (int count : counts) {
        EXPECT_GT(count, 800);
        EXPECT_LT(count, 1200);
    }
}

TEST(EngineRandomTest, AnEmptyRangeGivesItsMinimum) {
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    // A maximum below the minimum counts as empty too.
    EXPECT_EQ(engine::Random::Range(5, 1), 5);
}

TEST(EngineRandomTest, AFloatRangeStaysWithinBothEndsAndSpreadsOverThem) {
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float value = engine::Random::Range(0.8f, 1.2f);
        ASSERT_GE(value, 0.8f);
        ASSERT_LE(value, 1.2f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // Each end slice is 0.01 / 0.4 = 2.5% of the range, so 2000 draws practically cannot miss it.
    EXPECT_LT(low, 0.81f);
    EXPECT_GT(high, 1.19f);
    EXPECT_EQ(engine::Random::Range(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(engine::Random::Range(2.0f, 1.0f), 2.0f);
}

TEST(EngineRandomTest, ASeedRepeatsTheSequence) {
    auto draw = [] {
        std::vector<int> values;
        for (int i = 0; i < 10; ++i)
            values.push_back(engine::Random::Range(0, 1000000));
        return values;
    };
    engine::Random::SetSeed(1234);
    const std::vector<int> first = draw();
    engine::Random::SetSeed(1234);
    EXPECT_EQ(draw(), first);
}

}  // namespace
