/*
 * Pins down the shuffles of RandomExtensions and ArrayExtensions from three sides: which bounds
 * they draw with, which elements a given draw swaps, and whether real generators yield varied
 * permutations. The first two use ScriptedRandom, which takes the answers to give and exposes the
 * bounds it was asked for in draws. The overload is chosen by the argument: ArrayExtensions gets a
 * std::span for the array form and the vector itself for the list form, and the two draw
 * differently.
 */
#include <algorithm>
#include <deque>
#include <functional>
#include <numeric>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/framework/extensions/ArrayExtensions.h"
#include "game/framework/extensions/RandomExtensions.h"
#include "tests/game/framework/ScriptedRandom.h"

namespace framework_test {
namespace {

using Pellrune::Tools::Extensions::ArrayExtensions;
using Pellrune::Tools::Extensions::RandomExtensions;

// A standard generator that counts how often it is asked.
class CountingGenerator {
public:
    using result_type = std::mt19937::result_type;
    // The range has to be that of the wrapped engine, since standard distributions scale their
    // results by a generator's min and max.
    static constexpr result_type min() { return std::mt19937::min(); }
    static constexpr result_type max() { return std::mt19937::max(); }
    result_type operator()() {
        ++calls;
        return _engine();
    }
    int calls = 0;

private:
    // A fixed seed keeps the numbers the same from run to run.
    std::mt19937 _engine{7};
};

std::vector<int> Iota(int length) {
    std::vector<int> values(static_cast<std::size_t>(length));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

// The bounds each form must draw with, for an array of `length` elements.
std::vector<Bounds> DescendingBounds(int length) {
    // Length 4 gives (0,4), (0,3), (0,2). Lengths 0 and 1 give no bounds, so no draw is allowed
    // for them.
    std::vector<Bounds> bounds;
    for (int n = length; n > 1; --n)
        bounds.emplace_back(0, n);
    return bounds;
}
std::vector<Bounds> ForwardBounds(int length) {
    // Length 3 gives (0,3), (1,3), (2,3). The last index is drawn for as well, although it has
    // only itself to choose, so there are as many draws as elements.
    std::vector<Bounds> bounds;
    for (int i = 0; i < length; ++i)
        bounds.emplace_back(i, length);
    return bounds;
}
std::vector<Bounds> ListBounds(int length) {
    // Length 3 gives (0,3), (0,2). These are the same pairs as DescendingBounds yields, reached by
    // counting the last index instead of the number of elements left.
    std::vector<Bounds> bounds;
    for (int n = length - 1; n >= 1; --n)
        bounds.emplace_back(0, n + 1);  // [0, n] inclusive
    return bounds;
}

class ShuffleBoundsTest : public ::testing::TestWithParam<int> {};

TEST_P(ShuffleBoundsTest, SharedGeneratorFormDrawsDescendingBoundsOncePerStepDown) {
    std::vector<int> values = Iota(GetParam());
    ScriptedRandom random;
    RandomExtensions::Shuffle(random, values);
    EXPECT_EQ(random.draws, DescendingBounds(GetParam()));
}

TEST_P(ShuffleBoundsTest, ArrayFormDrawsForwardFromEachIndex) {
    std::vector<int> values = Iota(GetParam());
    ScriptedRandom random;
    ArrayExtensions::Shuffle(std::span(values), random);
    EXPECT_EQ(random.draws, ForwardBounds(GetParam()));
}

TEST_P(ShuffleBoundsTest, ListFormDrawsBackwardWithInclusiveBounds) {
    std::vector<int> values = Iota(GetParam());
    ScriptedRandom random;
    ArrayExtensions::Shuffle(values, random);
    EXPECT_EQ(random.draws, ListBounds(GetParam()));
}

// Lengths 0 and 1 are the edge cases: at length 1 the forward form still draws once, while the
// other two do not draw.
INSTANTIATE_TEST_SUITE_P(Lengths, ShuffleBoundsTest, ::testing::Values(0, 1, 2, 3, 6),
                         [](const auto& info) { return "Length" + std::to_string(info.param); });

struct SwapCase {
    const char* name;
    // One answer per draw, in order; four elements take three draws in this form.
    std::deque<int> answers;
    std::vector<char> expected;
};

class RandomExtensionsShuffleSwapTest : public ::testing::TestWithParam<SwapCase> {};

// Each draw k swaps position n - 1 with k, from the end of the array towards its start.
TEST_P(RandomExtensionsShuffleSwapTest, SwapsTheLastUnplacedElementWithTheDrawnOne) {
    std::vector<char> values{'a', 'b', 'c', 'd'};
    ScriptedRandom random(GetParam().answers);
    RandomExtensions::Shuffle(random, values);
    EXPECT_EQ(values, GetParam().expected);
}

// Mixed, traced: 1 swaps the last place with b, giving a d c b; 2 leaves c where it is; 0 swaps
// the first two, giving d a c b.
INSTANTIATE_TEST_SUITE_P(Scripts, RandomExtensionsShuffleSwapTest,
                         ::testing::Values(SwapCase{"EachDrawItsOwnPlace", {3, 2, 1}, {'a', 'b', 'c', 'd'}},
                                           SwapCase{"AlwaysTheFirst", {0, 0, 0}, {'b', 'c', 'd', 'a'}},
                                           SwapCase{"Mixed", {1, 2, 0}, {'d', 'a', 'c', 'b'}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArrayExtensionsShuffleTest, ArrayFormSwapsEachIndexWithTheDrawnOneAndReturnsTheSameArray) {
    std::vector<char> values{'a', 'b', 'c', 'd'};
    // Four answers for four elements, because the forward form also draws for the last index.
    ScriptedRandom random({3, 1, 3, 3});
    const std::span<char> shuffled = ArrayExtensions::Shuffle(std::span(values), random);
    // i=0 takes 3: d b c a; i=1 keeps; i=2 takes 3: d b a c; i=3 keeps.
    EXPECT_EQ(values, (std::vector<char>{'d', 'b', 'a', 'c'}));
    // Comparing addresses shows that the result views the caller's own storage; equal contents
    // alone would also fit a copy.
    EXPECT_EQ(shuffled.data(), values.data());
}

TEST(ArrayExtensionsShuffleTest, ListFormSwapsFromTheEndWithTheDrawnIndex) {
    std::vector<char> values{'a', 'b', 'c', 'd'};
    ScriptedRandom random({0, 2, 0});
    ArrayExtensions::Shuffle(values, random);
    // n=3 takes 0: d b c a; n=2 keeps; n=1 takes 0: b d c a.
    EXPECT_EQ(values, (std::vector<char>{'b', 'd', 'c', 'a'}));
}

// With fewer than two elements there is nothing to choose, so a shuffle must not advance the
// caller's generator, which would shift the numbers it gives afterwards.
TEST(RandomExtensionsShuffleTest, AStandardGeneratorIsNotAskedForNoneOrOneElement) {
    for (int length : {0, 1}) {
        std::vector<int> values = Iota(length);
        CountingGenerator generator;
        RandomExtensions::Shuffle(generator, values);
        EXPECT_EQ(generator.calls, 0) << length;
        EXPECT_EQ(values, Iota(length));
    }
}

TEST(RandomExtensionsShuffleTest, SharedGeneratorGivesBothOrdersOfTwoElementsAboutEvenly) {
    constexpr int kRuns = 4000;
    int swapped = 0;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<int> values{0, 1};
        RandomExtensions::Shuffle(values);
        ASSERT_TRUE(values == std::vector<int>({0, 1}) || values == std::vector<int>({1, 0}));
        // The first element is 1 exactly when the pair was swapped, so the sum counts the swaps.
        swapped += values[0];
    }
    // Half of them, give or take six standard deviations.
    EXPECT_GT(swapped, kRuns * 45 / 100);
    // With 4000 runs the limits are 1800 and 2200 around a mean of 2000; one standard deviation is
    // about 32.
    EXPECT_LT(swapped, kRuns * 55 / 100);
}

// Shuffles of six distinct items, one per run: each a permutation of them, and the order changing
// from run to run (720 orders: 30 runs meet very few twice, a shuffle doing nothing meets one).
void ExpectNewPermutations(const std::function<void(int run, std::vector<std::string>&)>& shuffle) {
    // The items must differ from each other, or the count of orders would fall and the reasoning
    // about 720 orders would no longer hold.
    const std::vector<std::string> items{"key", "fuse", "crank", "battery", "wheel", "tape"};
    std::set<std::vector<std::string>> orders;
    for (int run = 0; run < 30; ++run) {
        std::vector<std::string> shuffled = items;
        shuffle(run, shuffled);
        // The order is recorded before the sort below, which destroys it.
        orders.insert(shuffled);
        std::ranges::sort(shuffled);
        std::vector<std::string> sorted = items;
        std::ranges::sort(sorted);
        // Sorted copies are equal only if each item is still there exactly once. A failure here
        // leaves this helper at once, so the count of orders is not checked.
        ASSERT_EQ(shuffled, sorted) << "run " << run << " lost or repeated an element";
    }
    // Thirty runs may repeat an order up to ten times before this fails.
    EXPECT_GE(orders.size(), 20u);
}

TEST(RandomExtensionsShuffleTest, SharedGeneratorGivesAnotherPermutationEachRun) {
    ExpectNewPermutations([](int, std::vector<std::string>& items) { RandomExtensions::Shuffle(items); });
}

TEST(RandomExtensionsShuffleTest, StandardGeneratorGivesAnotherPermutationForEachSeed) {
    ExpectNewPermutations([](int run, std::vector<std::string>& items) {
        // A new generator seeded with the run number makes the thirty orders repeatable, unlike
        // the shared generator's test above.
        std::mt19937 generator(static_cast<std::mt19937::result_type>(run));
        RandomExtensions::Shuffle(generator, items);
    });
}

TEST(ArrayExtensionsShuffleTest, EngineRandomFormsGiveAnotherPermutationForEachSeed) {
    ExpectNewPermutations([](int run, std::vector<std::string>& items) {
        // Seeding right before the shuffle keeps the outcome independent of what earlier tests
        // drew.
        engine::Random::SetSeed(run);
        ArrayExtensions::Shuffle(std::span(items));
    });
    ExpectNewPermutations([](int run, std::vector<std::string>& items) {
        engine::Random::SetSeed(run);
        ArrayExtensions::Shuffle(items);
    });
}

}  // namespace
}  // namespace framework_test
