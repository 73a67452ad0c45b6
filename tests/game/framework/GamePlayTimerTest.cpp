/*
 * Drives the countdown and stopwatch timers by hand with chosen tick lengths and checks their
 * time, running state and events. A countdown loads its length at Start, loses time on ticks while
 * it runs, and finishes on a tick that finds the time already used up. An Events object is
 * attached before the timer starts, so the first start event is counted too.
 */
#include <gtest/gtest.h>

#include "game/framework/tools/GamePlayTimer.h"

namespace framework_test {
namespace {

using Quorvane::Tools::CountdownTimer;
using Quorvane::Tools::StopwatchTimer;

// Counts the timer's events.
struct Events {
    // The handlers capture this, so the counter must stay at its address while the timer can raise
    // events; a copy would not be counted into.
    explicit Events(Quorvane::Tools::GamePlayTimer& timer) {
        timer.OnTimerStarted.Subscribe([this] { ++started; });
        timer.OnTimerFinished.Subscribe([this] { ++finished; });
    }
    int started = 0;
    int finished = 0;
};

TEST(CountdownTimerTest, FinishesOnTheFirstTickAfterReachingZeroAndOnlyOnce) {
    CountdownTimer timer(0.5f);
    const Events events(timer);
    timer.Start();
    // The time goes 0.5, 0.3, 0.1, -0.1, so the third tick crosses zero and the fourth, below,
    // finds it crossed.
    for (int tick = 0; tick < 3; ++tick)
        timer.Tick(0.2f);

    EXPECT_LT(timer.Time(), 0.0f);
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_TRUE(timer.IsRunning()) << "the tick that crosses zero does not finish the timer";
    EXPECT_EQ(events.finished, 0);

    timer.Tick(0.2f);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(events.finished, 1);

    const float time = timer.Time();
    for (int tick = 0; tick < 3; ++tick)
        timer.Tick(0.2f);
    EXPECT_EQ(events.finished, 1);
    EXPECT_EQ(timer.Time(), time);
}

TEST(CountdownTimerTest, StartOnARunningTimerRewindsItWithoutASecondStartEvent) {
    CountdownTimer timer(0.5f);
    const Events events(timer);
    timer.Start();
    timer.Tick(0.2f);
    // The time has come down to 0.3 and goes back to 0.5.
    timer.Start();

    EXPECT_FLOAT_EQ(timer.Time(), 0.5f);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(events.started, 1);
}

TEST(CountdownTimerTest, StartAfterAStopRaisesTheStartEventAgain) {
    CountdownTimer timer(0.5f);
    const Events events(timer);
    timer.Start();
    timer.Tick(0.2f);
    timer.Stop();
    timer.Start();

    EXPECT_FLOAT_EQ(timer.Time(), 0.5f);
    EXPECT_EQ(events.started, 2);
}

TEST(CountdownTimerTest, FinishRaisesOnlyWhenRunning) {
    CountdownTimer timer(0.5f);
    const Events events(timer);
    timer.Finish();
    EXPECT_EQ(events.finished, 0) << "a timer never started";

    // Stop leaves the timer not running, and Finish checks just that, so neither call raises the
    // finish event here.
    timer.Start();
    timer.Stop();
    timer.Finish();
    EXPECT_EQ(events.finished, 0) << "a stopped timer";

    timer.Start();
    timer.Finish();
    timer.Finish();
    EXPECT_EQ(events.finished, 1);
    EXPECT_FALSE(timer.IsRunning());
    timer.Tick(1.0f);
    EXPECT_EQ(events.finished, 1) << "a finished timer does not run out as well";
}

TEST(CountdownTimerTest, PauseAndResumeKeepTheTimeAndRaiseNothing) {
    CountdownTimer timer(0.5f);
    const Events events(timer);
    timer.Start();
    timer.Tick(0.2f);
    timer.Pause();
    // This tick is ignored: the time stays at 0.5 - 0.2 = 0.3.
    timer.Tick(0.2f);
    EXPECT_FLOAT_EQ(timer.Time(), 0.3f);

    timer.Resume();
    timer.Tick(0.2f);
    EXPECT_FLOAT_EQ(timer.Time(), 0.1f);
    EXPECT_EQ(events.started, 1);
    EXPECT_EQ(events.finished, 0);
}

TEST(CountdownTimerTest, ANewTimerWaitsForStart) {
    CountdownTimer timer(0.5f);
    const Events events(timer);
    timer.Tick(1.0f);

    EXPECT_FALSE(timer.IsRunning());
    // Reads 0, not 0.5, because the length is not loaded before Start.
    EXPECT_EQ(timer.Time(), 0.0f);
    EXPECT_EQ(events.finished, 0);
}

TEST(CountdownTimerTest, AZeroLengthTimerFinishesOnItsFirstTick) {
    CountdownTimer timer(0.0f);
    const Events events(timer);
    // Start loads a time of 0, so the first tick already finds nothing left.
    timer.Start();
    timer.Tick(0.02f);

    EXPECT_EQ(events.finished, 1);
}

TEST(CountdownTimerTest, ResetRewindsAndKeepsTheRunningState) {
    CountdownTimer timer(0.5f);
    const Events events(timer);
    timer.Start();
    for (int tick = 0; tick < 4; ++tick)
        timer.Tick(0.2f);
    ASSERT_FALSE(timer.IsRunning());

    timer.Reset();
    EXPECT_FLOAT_EQ(timer.Time(), 0.5f);
    EXPECT_FALSE(timer.IsRunning());

    // Reset with a value replaces InitialTime as well, so the Start after it loads 2 instead of
    // 0.5, and Progress is 1 at the full time.
    timer.Reset(2.0f);
    timer.Start();
    EXPECT_FLOAT_EQ(timer.InitialTime, 2.0f);
    EXPECT_FLOAT_EQ(timer.Time(), 2.0f);
    EXPECT_FLOAT_EQ(timer.Progress(), 1.0f);
}

TEST(StopwatchTimerTest, CountsUpOnlyWhileRunning) {
    StopwatchTimer stopwatch;
    // Ignored, as is the tick after Pause, so the two quarters in between make 0.5.
    stopwatch.Tick(1.0f);
    stopwatch.Start();
    stopwatch.Tick(0.25f);
    stopwatch.Tick(0.25f);
    stopwatch.Pause();
    stopwatch.Tick(1.0f);

    EXPECT_FLOAT_EQ(stopwatch.GetTime(), 0.5f);
    stopwatch.Reset();
    EXPECT_EQ(stopwatch.GetTime(), 0.0f);
}

}  // namespace
}  // namespace framework_test
