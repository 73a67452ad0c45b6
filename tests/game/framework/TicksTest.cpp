#include <ostream>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/framework/FrameworkFixture.h"

namespace framework_test {
namespace {

using Quorvane::Tools::CoroutineRunner;
using ::testing::ElementsAreArray;

std::vector<int> Every(int first, int last) {
    std::vector<int> frames;
    for (int frame = first; frame <= last; ++frame)
        frames.push_back(frame);
    return frames;
}

// Frames are counted from the runner's first frame (0), in which both tick waits begin.
struct TickCase {
    const char* name;
    float frameTime;
    float timeScale;
    int frames;
    std::vector<int> secondTicks;
    std::vector<int> minuteTicks;
};

void PrintTo(const TickCase& tick, std::ostream* out) {
    *out << tick.name;
}

class TicksTest : public FrameworkFixture, public ::testing::WithParamInterface<TickCase> {
protected:
    // The ticks are class-wide: listen only while the test runs.
    void SetUp() override {
        _second = CoroutineRunner::OnSecondTicked.Subscribe([this] { secondTicks.push_back(Frame()); });
        _minute = CoroutineRunner::OnMinuteTicked.Subscribe([this] { minuteTicks.push_back(Frame()); });
    }
    void TearDown() override {
        CoroutineRunner::OnSecondTicked.Unsubscribe(_second);
        CoroutineRunner::OnMinuteTicked.Unsubscribe(_minute);
    }
    int Frame() { return static_cast<int>(Now()) - 1; }

    std::vector<int> secondTicks;
    std::vector<int> minuteTicks;

private:
    engine::Event<>::Token _second = 0;
    engine::Event<>::Token _minute = 0;
};

TEST_P(TicksTest, TickAfterEachPeriodOfGameTimeAndDropTheExcess) {
    const TickCase& tick = GetParam();
    engine.Time().SetTimeScale(tick.timeScale);
    Frames(1 + tick.frames, tick.frameTime);

    EXPECT_THAT(secondTicks, ElementsAreArray(tick.secondTicks));
    EXPECT_THAT(minuteTicks, ElementsAreArray(tick.minuteTicks));
}

INSTANTIATE_TEST_SUITE_P(
    FrameTimes, TicksTest,
    ::testing::Values(
        // Sums 0.4, 0.8, 1.2: the tick, then the next wait counts from 0 again (not from 0.2).
        TickCase{"FramesOf0_4s", 0.4f, 1.0f, 10, {3, 6, 9}, {}},
        TickCase{"FramesOfHalfASecond", 0.5f, 1.0f, 8, {2, 4, 6, 8}, {}},
        // A frame longer than the period gives one tick, never a catch-up.
        TickCase{"FramesOf2_5s", 2.5f, 1.0f, 30, Every(1, 30), {24}},
        TickCase{"FramesOf7s", 7.0f, 1.0f, 20, Every(1, 20), {9, 18}},
        TickCase{"HalfTimeScale", 0.5f, 0.5f, 8, {4, 8}, {}}, TickCase{"Paused", 0.4f, 0.0f, 200, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TicksTest, TheTicksKeepTimeWhileNobodyListens) {
    TearDown();  // nobody listens for a while
    Frames(4, 0.4f);
    SetUp();
    Frames(3, 0.4f);

    // The wait that began in frame 3 went on meanwhile: 0.4 in frame 4, then 0.8, 1.2.
    EXPECT_THAT(secondTicks, ElementsAreArray({6}));
}

}  // namespace
}  // namespace framework_test
