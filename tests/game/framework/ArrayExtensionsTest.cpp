/*
 * Runs the array helpers on small vectors and checks both what they return and what they leave in
 * the vector. Random choice is covered twice: a scripted source fixes the index and records the
 * bounds it was asked for, then the engine's own source is sampled. The other tests cover empty
 * input, writing through the ends, counting matches and running an action over elements. The last
 * one switches live world objects, through handles and through plain pointers.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/framework/extensions/ArrayExtensions.h"
#include "tests/game/framework/ScriptedRandom.h"

namespace framework_test {
namespace {

using Pellrune::Tools::Extensions::ArrayExtensions;

// The scripted draws 2 and 1 pick clips[2] "laugh" and clips[1] "growl". The recorded bounds {0,
// 3} show that the upper bound is the length and is exclusive; asking for {0, 2} would leave the
// last clip out.
TEST(ArrayExtensionsTest, RandomChoicesTakeTheDrawnIndexOfTheWholeLength) {
    const std::vector<std::string> clips{"breath", "growl", "laugh"};
    ScriptedRandom random({2, 1});
    EXPECT_EQ(ArrayExtensions::RandomValue(clips, random), "laugh");
    EXPECT_EQ(ArrayExtensions::GetRandomItem(clips, random), "growl");
    EXPECT_EQ(random.draws, (std::vector<Bounds>{{0, 3}, {0, 3}}));
}

TEST(ArrayExtensionsTest, EngineRandomChoiceStaysInTheArray) {
    const std::vector<int> values{4, 5, 6};
    for (int draw = 0; draw < 50; ++draw) {
        const int value = ArrayExtensions::RandomValue(values);
        EXPECT_GE(value, 4);
        EXPECT_LE(value, 6);
    }
}

// An empty list has no default result: picking or taking an end throws, so callers that may hold
// an empty list must ask IsEmpty first.
TEST(ArrayExtensionsTest, EmptyListsFailAsAnIndexOutOfRange) {
    const std::vector<int> empty;
    EXPECT_TRUE(ArrayExtensions::IsEmpty(empty));
    EXPECT_THROW(ArrayExtensions::RandomValue(empty), std::out_of_range);
    EXPECT_THROW(ArrayExtensions::GetRandomItem(empty), std::out_of_range);
    EXPECT_THROW(ArrayExtensions::First(empty), std::out_of_range);
    EXPECT_THROW(ArrayExtensions::Last(empty), std::out_of_range);
}

TEST(ArrayExtensionsTest, FirstAndLastAreTheEndsAndCanBeWritten) {
    std::vector<int> values{1, 2, 3};
    EXPECT_FALSE(ArrayExtensions::IsEmpty(values));
    ArrayExtensions::First(values) = 10;
    ArrayExtensions::Last(values) = 30;
    EXPECT_EQ(values, (std::vector<int>{10, 2, 30}));
}

struct CountCase {
    const char* name;
    std::vector<std::string> list;
    int expected;
};

class ArrayExtensionsEqualsCountTest : public ::testing::TestWithParam<CountCase> {};

// No match is reported as -1, not 0, so a result can't be added to a total without checking it
// first.
TEST_P(ArrayExtensionsEqualsCountTest, CountsMatchesAndReportsNoneAsMinusOne) {
    EXPECT_EQ(ArrayExtensions::GetEqualsCount(GetParam().list, std::string("key")), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lists, ArrayExtensionsEqualsCountTest,
                         ::testing::Values(CountCase{"Empty", {}, -1},
                                           CountCase{"NoMatch", {"fuse", "crank"}, -1},
                                           CountCase{"One", {"fuse", "key"}, 1},
                                           CountCase{"Two", {"key", "fuse", "key"}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The action gets each element by reference. It notes the value before multiplying, so `seen`
// proves the order and `values` proves the write in place.
TEST(ArrayExtensionsTest, AllRunsTheActionOnEveryElementInOrder) {
    std::vector<int> values{3, 1, 2};
    std::vector<int> seen;
    ArrayExtensions::All(values, [&](int& value) {
        seen.push_back(value);
        value *= 10;
    });
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(values, (std::vector<int>{30, 10, 20}));
}

TEST(ArrayExtensionsTest, OnAndOffSwitchEveryObjectAndSkipDestroyedOnes) {
    engine::Engine engine;
    engine::World& world = engine.GetWorld();
    engine::GameObject& first = world.CreateObject("first");
    engine::GameObject& second = world.CreateObject("second");
    engine::GameObject& gone = world.CreateObject("gone");
    std::vector<engine::Handle<engine::GameObject>> objects{first, gone, second};
    // The dead handle sits between two live ones, so `second` going inactive shows that the loop
    // passes over it and carries on.
    world.DestroyImmediate(gone);

    ArrayExtensions::Off(objects);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());

    ArrayExtensions::On(std::vector<engine::GameObject*>{&first, &second});
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_TRUE(second.ActiveSelf());
}

}  // namespace
}  // namespace framework_test
