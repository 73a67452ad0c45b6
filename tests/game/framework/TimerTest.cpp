#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/tools/Timer.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace framework_test {
namespace {

using Quorvane::Tools::Timer;

class TimerTest : public FrameworkFixture {
protected:
    void Watch(Timer& timer) {
        timer.HasBeenUpdatedEvent.Subscribe([this](float fraction) { fractions.push_back(fraction); });
        timer.TimeIsOverEvent.Subscribe([this] { overInFrames.push_back(Now()); });
    }

    RoutineHost& host = MakeHost();
    std::vector<float> fractions;
    std::vector<std::int64_t> overInFrames;
};

TEST_F(TimerTest, CountsDownEveryFrameAndAnnouncesTheEndOnce) {
    engine.Frame(0.25f);
    Timer timer(host, 1.0f);
    Watch(timer);
    Frames(10, 0.25f);

    // The first step, inside the start in frame 1, took 0.25 s already; at exactly zero the timer
    // still counts once more, and the end comes in the frame after it went below zero.
    EXPECT_EQ(fractions, (std::vector<float>{0.5f, 0.25f, 0.0f, -0.25f}));
    EXPECT_EQ(overInFrames, std::vector<std::int64_t>{6});
}

TEST_F(TimerTest, SetGoesOnFromTheNewValue) {
    Timer timer(host, 0.5f);
    Watch(timer);
    engine.Frame(0.25f);
    timer.Set(2.0f);
    Frames(4, 0.25f);

    EXPECT_TRUE(overInFrames.empty());
    EXPECT_FLOAT_EQ(fractions.back(), 0.5f);
}

TEST_F(TimerTest, StopTimerEndsTheCountdown) {
    Timer timer(host, 0.5f);
    Watch(timer);
    engine.Frame(0.25f);
    timer.StopTimer();
    const std::size_t updates = fractions.size();
    Frames(10, 0.25f);

    EXPECT_EQ(fractions.size(), updates);
    EXPECT_TRUE(overInFrames.empty());
}

TEST_F(TimerTest, NoLengthStartsNoCountdown) {
    Timer timer(host, 0.0f);
    Watch(timer);
    Frames(3, 0.25f);

    EXPECT_TRUE(fractions.empty());
    EXPECT_TRUE(overInFrames.empty());
}

// The countdown reads the timer: one that outlived it would read freed memory.
TEST_F(TimerTest, ATimerDestroyedWhileCountingStopsItsCountdown) {
    auto timer = std::make_unique<Timer>(host, 1.0f);
    Watch(*timer);
    Frames(2, 0.25f);
    timer.reset();
    Frames(10, 0.25f);

    EXPECT_TRUE(overInFrames.empty());
}

TEST_F(TimerTest, AHostDestroyedFirstEndsTheCountdownSilently) {
    auto timer = std::make_unique<Timer>(host, 1.0f);
    Watch(*timer);
    world.Destroy(host.GetGameObject());
    Frames(10, 0.25f);
    timer.reset();

    EXPECT_TRUE(overInFrames.empty());
}

}  // namespace
}  // namespace framework_test
