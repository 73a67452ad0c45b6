/*
 * Checks when a callback delayed through MyUtils::StartTimer arrives, or that it stays away, by
 * stepping engine frames by hand. A test hands over the callback from Note or one that sets a
 * flag, advances frames of a fixed length, and then reads the frame number or the flag left
 * behind. Delays are tried in both time modes and at several time scales, and with hosts that are
 * destroyed, deactivated or disabled. A timer given no host needs the shared runner, so its loss
 * is tested as well.
 */
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "game/framework/tools/MyUtils.h"
#include "game/framework/tools/TimeMediator.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace framework_test {
namespace {

using Quorvane::Tools::MyUtils;
using Quorvane::Tools::TimeMediator;
using Quorvane::Tools::TimescaleModes;

class StartTimerFixture : public FrameworkFixture {
protected:
    // StartTimer without a host runs on the runner handed over here, so the tests that pass no
    // host rely on this member although they never name it.
    TimeMediator mediator{runner};
    // Empty until the callback comes, which keeps "never called" apart from 0, "called inside
    // StartTimer".
    std::optional<std::int64_t> calledInFrame;

    // A callback that notes the frame it came in, counted from the frame of the StartTimer call.
    std::function<void()> Note() {
        // Read while the arguments of StartTimer are built, before the timer exists, so a callback
        // made inside that call gives 0.
        const std::int64_t start = Now();
        return [this, start] {
            EXPECT_FALSE(calledInFrame) << "the callback came twice";
            calledInFrame = Now() - start;
        };
    }
};

struct DelayCase {
    const char* name;
    TimescaleModes mode;
    float timeScale;
    float frameTime;
    float seconds;
    // An empty value means no callback within the 30 frames the test runs.
    std::optional<std::int64_t> calledInFrame;  // 0: inside the call
};

void PrintTo(const DelayCase& delay, std::ostream* out) {
    *out << delay.name;
}

class StartTimerDelayTest : public StartTimerFixture, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(StartTimerDelayTest, CallsBackOnceTheFrameTimeOfItsModeHasSummedUp) {
    const DelayCase& delay = GetParam();
    engine.Time().SetTimeScale(delay.timeScale);
    // A frame runs before the start, and its time must not count towards the wait: with 0.4 s
    // frames a wait of 1 s takes three more (0.4, 0.8, 1.2); with this one credited it would take
    // two.
    engine.Frame(delay.frameTime);
    MyUtils::StartTimer(delay.seconds, Note(), &MakeHost(), delay.mode);
    // Thirty frames go well past the latest expected callback, so that a second one would still be
    // caught by the check in Note.
    Frames(30, delay.frameTime);

    EXPECT_EQ(calledInFrame, delay.calledInFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, StartTimerDelayTest,
    ::testing::Values(DelayCase{"ScaledSecondOn0_4sFrames", TimescaleModes::Scaled, 1.0f, 0.4f, 1.0f, 3},
                      DelayCase{"ScaledWhilePaused", TimescaleModes::Scaled, 0.0f, 0.4f, 1.0f, std::nullopt},
                      DelayCase{"UnscaledWhilePaused", TimescaleModes::Unscaled, 0.0f, 0.4f, 1.0f, 3},
                      DelayCase{"ScaledAtHalfSpeed", TimescaleModes::Scaled, 0.5f, 0.5f, 1.0f, 4},
                      DelayCase{"UnscaledAtHalfSpeed", TimescaleModes::Unscaled, 0.5f, 0.5f, 1.0f, 2},
                      DelayCase{"ZeroSeconds", TimescaleModes::Scaled, 1.0f, 0.4f, 0.0f, 0},
                      DelayCase{"ZeroSecondsWhilePaused", TimescaleModes::Scaled, 0.0f, 0.4f, 0.0f, 0},
                      DelayCase{"NegativeSeconds", TimescaleModes::Unscaled, 1.0f, 0.4f, -1.0f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartTimerFixture, WithoutAHostItRunsOnTheGlobalRunner) {
    const engine::RoutineHandle handle = MyUtils::StartTimer(1.0f, Note());
    EXPECT_TRUE(handle.IsRunning());
    Frames(3, 0.4f);

    EXPECT_EQ(calledInFrame, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(StartTimerFixture, AWaitThatEndsDuringAPauseCallsBackAfterIt) {
    MyUtils::StartTimer(1.0f, Note());
    Frames(2, 0.4f);  // 0.8 s
    TimeMediator::Pause();
    // The paused frames add nothing, so the sum stays at 0.8 s and reaches 1.2 s in the first
    // frame after the pause: 2 + 5 + 1 = 8. It also shows that the default mode follows the time
    // scale.
    Frames(5, 0.4f);
    EXPECT_FALSE(calledInFrame);
    TimeMediator::Unpause();
    engine.Frame(0.4f);

    EXPECT_EQ(calledInFrame, 8);
}

TEST_F(StartTimerFixture, NoCallbackIsFine) {
    const engine::RoutineHandle handle = MyUtils::StartTimer(0.5f, nullptr, nullptr);
    // Three frames make 1.2 s, past the wait of 0.5 s, so the moment of the callback is reached;
    // calling an empty std::function there would throw std::bad_function_call.
    Frames(3, 0.4f);
    EXPECT_FALSE(handle.IsRunning());
}

// What happens to the host before the time is up; the callback reads the host, so a late call
// would be a use of freed memory.
struct HostCase {
    const char* name;
    // Runs once, after the first frame of the wait, with 0.6 s still to go.
    std::function<void(engine::World&, RoutineHost&)> act;
};

void PrintTo(const HostCase& host, std::ostream* out) {
    *out << host.name;
}

class StartTimerHostTest : public StartTimerFixture, public ::testing::WithParamInterface<HostCase> {};

TEST_P(StartTimerHostTest, AHostThatGoesAwayFirstNeverCallsBack) {
    RoutineHost& host = MakeHost();
    bool called = false;
    MyUtils::StartTimer(
        1.0f, [&called, &host] { called = !host.GetGameObject().Name().empty(); }, &host);
    engine.Frame(0.4f);
    GetParam().act(world, host);
    // Ten frames add 4 s, far more than what is left of the wait, so a surviving routine would
    // have called back by now.
    Frames(10, 0.4f);

    EXPECT_FALSE(called);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, StartTimerHostTest,
    ::testing::Values(HostCase{"Destroyed", [](engine::World& world,
                                               RoutineHost& host) { world.Destroy(host.GetGameObject()); }},
                      HostCase{"DestroyedAtOnce",
                               [](engine::World& world, RoutineHost& host) {
                                   world.DestroyImmediate(host.GetGameObject());
                               }},
                      // The routine stops for good: switching the host back on does not bring it back.
                      HostCase{"DeactivatedAndActivatedAgain",
                               [](engine::World&, RoutineHost& host) {
                                   host.GetGameObject().SetActive(false);
                                   host.GetGameObject().SetActive(true);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Disabling the component is weaker than deactivating its object: the routine keeps counting and
// passes 1 s in the third frame below (0.4 + 2 × 0.4 = 1.2).
TEST_F(StartTimerFixture, AHostWhoseComponentIsOnlyDisabledStillCallsBack) {
    RoutineHost& host = MakeHost();
    bool called = false;
    MyUtils::StartTimer(
        1.0f, [&called] { called = true; }, &host);
    engine.Frame(0.4f);
    host.SetEnabled(false);
    Frames(3, 0.4f);

    EXPECT_TRUE(called);
}

TEST_F(StartTimerFixture, TheGlobalRunnerGoneMeansNoCallback) {
    world.DestroyImmediate(runnerObject);
    // A delay of zero would normally call back inside this call, so silence shows that no routine
    // was started at all, not just that its wait is unfinished.
    const engine::RoutineHandle handle = MyUtils::StartTimer(0.0f, Note());

    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(calledInFrame);
}

TEST_F(StartTimerFixture, AnInactiveHostStartsNothing) {
    RoutineHost& host = MakeHost();
    host.GetGameObject().SetActive(false);
    const engine::RoutineHandle handle = MyUtils::StartTimer(0.0f, Note(), &host);
    // Activated again to show that the refused start is not kept and carried out later.
    host.GetGameObject().SetActive(true);
    Frames(3, 0.4f);

    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(calledInFrame);
}

}  // namespace
}  // namespace framework_test
