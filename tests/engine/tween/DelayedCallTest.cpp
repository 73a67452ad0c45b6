/*
 * Checks timers that run a callback once after a delay, with or without an owner. Each test starts
 * a delay, steps frames of 0.25 s and compares the number of calls, or the frame of the call, with
 * the expected one. A quarter second is exact in binary, so a delay of 1 s ends on the fourth
 * frame with no rounding.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/tween/TweenTestSupport.h"

namespace tween_test {
namespace {

using engine::tween::TimeMode;

class DelayedCallTest : public TweenFixture {
protected:
    Gauge& owner = MakeGauge("owner");
};

struct DelayCase {
    const char* name;
    TimeMode mode;
    float timeScale;
    int callFrame;  // of frames of 0.25 s; 0 for never within 12 frames
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class DelayedCallClockTest : public DelayedCallTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedCallClockTest, CallsOnceWhenItsClockHasRunTheDelay) {
    const DelayCase& delay = GetParam();
    engine.Time().SetTimeScale(delay.timeScale);
    // Stays 0 when the callback never runs, which is how the table writes "never".
    int calledAt = 0;
    int calls = 0;
    tween::DelayedCall(
        owner, 1.0f,
        [&] {
            ++calls;
            // Equals the frames since the delay began only because the engine is new and no frame
            // ran before it.
            calledAt = static_cast<int>(engine.Time().FrameCount());
        },
        delay.mode);
    Frames(12, 0.25f);
    EXPECT_EQ(calledAt, delay.callFrame);
    EXPECT_EQ(calls, delay.callFrame == 0 ? 0 : 1);
}

// At half speed a frame adds 0.125 s of game time, so 1 s takes 8 frames. At scale 0 the game
// clock adds nothing, while the real clock still gets there in 4.
INSTANTIATE_TEST_SUITE_P(Delayed, DelayedCallClockTest,
                         ::testing::Values(DelayCase{"GameTime", TimeMode::Game, 1.0f, 4},
                                           DelayCase{"GameTimeHalfSpeed", TimeMode::Game, 0.5f, 8},
                                           DelayCase{"GameTimeStopped", TimeMode::Game, 0.0f, 0},
                                           DelayCase{"RealTimeWhileStopped", TimeMode::Real, 0.0f, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DelayedCallTest, IsDroppedWithItsOwner) {
    // The callback writes to the owner: after the owner is freed that would be a use-after-free.
    tween::Tween delay = tween::DelayedCall(owner, 1.0f, [this] { owner.SetLevel(1.0f); });
    engine.Frame(0.25f);
    engine.GetWorld().Destroy(owner.GetGameObject());
    Frames(8, 0.25f);
    EXPECT_FALSE(delay.IsActive());
    EXPECT_EQ(tween::KillAll(owner), 0);
}

TEST_F(DelayedCallTest, KillCancelsAndCompleteCallsAtOnce) {
    int calls = 0;
    tween::Tween cancelled = tween::DelayedCall(owner, 1.0f, [&] { ++calls; });
    // Adds 10 where the other adds 1, so a total of 10 means this one ran once and the cancelled
    // one did not.
    tween::Tween hurried = tween::DelayedCall(owner, 1.0f, [&] { calls += 10; });
    engine.Frame(0.25f);
    cancelled.Kill();
    hurried.Kill(true);
    EXPECT_EQ(calls, 10);
    // Takes the time well past 1 s, where either delay would have ended by itself.
    Frames(8, 0.25f);
    EXPECT_EQ(calls, 10);
}

TEST_F(DelayedCallTest, RestartingATimerCountsTheWholeDelayFromNow) {
    // How a highlight timer is extended: kill the running delay, start a new one.
    int calls = 0;
    tween::Tween timer = tween::DelayedCall(
        owner, 1.0f, [&] { ++calls; }, TimeMode::Real);
    Frames(3, 0.25f);
    timer.Kill();
    timer = tween::DelayedCall(
        owner, 1.0f, [&] { ++calls; }, TimeMode::Real);
    // The first timer would have fired in the first of these frames, at 1 s in all. The new one
    // stands at 0.75 s after them and needs one more.
    Frames(3, 0.25f);
    EXPECT_EQ(calls, 0);
    engine.Frame(0.25f);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, UnboundDelayRunsWithoutAnOwner) {
    int calls = 0;
    tween::DelayedCall(0.5f, [&] { ++calls; });
    Frames(2, 0.25f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tween_test
