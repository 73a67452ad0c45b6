/*
 * Compares RandomService with the engine's own generator and uses it to drive a shuffle. The first
 * test relies on the engine's shared seed, the second on the elements alone.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/framework/extensions/RandomExtensions.h"
#include "game/framework/extensions/RandomService.h"

namespace framework_test {
namespace {

using Pellrune::Tools::Extensions::RandomExtensions;
using Quorvane::Stable::Randomiser::IRandomService;
using Quorvane::Stable::Randomiser::RandomService;

TEST(RandomServiceTest, DrawsEngineRandomWithAnExclusiveUpperBound) {
    RandomService service;
    IRandomService& random = service;
    std::vector<int> fromService;
    std::vector<int> fromEngine;
    engine::Random::SetSeed(42);
    for (int i = 0; i < 20; ++i)
        fromService.push_back(random.Next(3, 7));
    // Seeding again puts the generator back at its start, so equal lists show that each Next takes
    // one draw with the same bounds.
    engine::Random::SetSeed(42);
    for (int i = 0; i < 20; ++i)
        fromEngine.push_back(engine::Random::Range(3, 7));

    EXPECT_EQ(fromService, fromEngine);
    for (int value : fromService) {
        EXPECT_GE(value, 3);
        EXPECT_LT(value, 7);
    }
    // From 5 up to but not including 6 leaves 5 alone, whatever the seed.
    EXPECT_EQ(random.Next(5, 6), 5);
}

TEST(RandomServiceTest, ServesAsTheGeneratorOfAShuffle) {
    RandomService service;
    std::vector<int> values{1, 2, 3, 4, 5};
    RandomExtensions::Shuffle(service, values);
    std::vector<int> sorted = values;
    // Sorting makes the check accept any order while a lost or doubled element still fails.
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace framework_test
