/*
 * Specifies when coroutines hosted by components start, wait, resume and end. A routine runs its
 * first step inside StartCoroutine, in frame 0; the tests then drive frames by hand and compare
 * the frame numbers or log lines the routine leaves behind. Tables cover the kinds of wait and the
 * ways a routine is stopped, and single tests cover nesting, waiting on handles, hosts that are
 * destroyed, disabled or inactive, and exceptions. Routines keep references to the log, the
 * counters and the clock, so these have to outlive the frames that run them.
 */
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/Recording.h"

namespace core_test {
namespace {

using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using Frames = std::vector<std::int64_t>;

// Hosts routines; a member routine touches the host, so running it after the host is gone is a
// use-after-free that the sanitizer reports.
class Host : public engine::Component {
public:
    int ownTicks = 0;

    // Waits before it counts, so starting it adds nothing and each later frame adds one. The
    // member is counted as well, which forces an access to the host on every resume.
    Routine CountFrames(int& ticks) {
        while (true) {
            co_await engine::NextFrame();
            ++ownTicks;
            ++ticks;
        }
    }
};

class RoutineTest : public CoreTest {
protected:
    std::int64_t Now() { return engine.Time().FrameCount(); }
    void RunFrames(int count, float seconds = 0.0f) {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }

    // Initialised with the help of the base class, whose engine and world are complete by then.
    // The object is active, so it can host routines at once.
    Host& host = Make("host").AddComponent<Host>();
};

// Wait cases. Frame 0 is the one the routine starts in; the test then runs frames 1, 2, ...

struct WaitStep {
    enum class Kind { NextFrame, Seconds, Realtime };
    Kind kind;
    float seconds = 0.0f;
};
constexpr WaitStep kNextFrame{WaitStep::Kind::NextFrame};
constexpr WaitStep Seconds(float seconds) {
    return {WaitStep::Kind::Seconds, seconds};
}
constexpr WaitStep Realtime(float seconds) {
    return {WaitStep::Kind::Realtime, seconds};
}

// Turns a table entry into the engine's awaiter. NextFrame leaves the switch and takes the return
// at the end, so every path returns one.
engine::WaitAwaiter WaitFor(const WaitStep& step) {
    switch (step.kind) {
        case WaitStep::Kind::Seconds:
            return engine::WaitForSeconds(step.seconds);
        case WaitStep::Kind::Realtime:
            return engine::WaitForSecondsRealtime(step.seconds);
        case WaitStep::Kind::NextFrame:
            break;
    }
    return engine::NextFrame();
}

// Notes the frame in which each wait is over.
Routine RunWaits(const engine::FrameTime& time, std::vector<WaitStep> steps, Frames& resumed) {
    // The list was taken by value, since the routine is suspended between its steps and must own
    // what it loops over. A wait that does not suspend notes the current frame, so a wait of zero
    // seconds gives 0.
    for (const WaitStep& step : steps) {
        co_await WaitFor(step);
        resumed.push_back(time.FrameCount());
    }
}

struct WaitCase {
    const char* name;
    float timeScale;
    float frameTime;  // real seconds per frame
    std::vector<WaitStep> waits;
    // An empty list means that no wait ended within the frames the test runs.
    Frames resumedIn;
};

class WaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTest, ResumesInTheExpectedFrame) {
    const WaitCase& c = GetParam();
    engine.Time().SetTimeScale(c.timeScale);
    Frames resumed;
    host.StartCoroutine(RunWaits(engine.Time(), c.waits, resumed));
    // Runs well past the last expected frame, 6, so a surplus or late resume would show up too.
    RunFrames(20, c.frameTime);
    EXPECT_THAT(resumed, ElementsAreArray(c.resumedIn));
}

// At time scale 0.5 a frame of 0.25 counts 0.125, so 0.5 seconds end in frame 4. With frames of
// 0.4 the first wait ends at 1.2 in frame 3, and the second starts from zero and ends in frame 6;
// carrying over the 0.2 would have ended it in frame 5. A wait begun in frame 1 counts frames 2, 3
// and 4. Lengths of zero or less do not suspend at all, so they end in frame 0.
INSTANTIATE_TEST_SUITE_P(
    Routine, WaitTest,
    ::testing::Values(
        WaitCase{"NextFrame", 1.0f, 0.1f, {kNextFrame, kNextFrame}, {1, 2}},
        // The example of the timing rules: 0.4 + 0.4 + 0.4 reaches 1 in frame 3.
        WaitCase{"SecondsCountOnlyTheFramesAfterTheOneTheyBeganIn", 1.0f, 0.4f, {Seconds(1.0f)}, {3}},
        WaitCase{"SecondsEndInTheFrameTheSumReachesTheLength", 1.0f, 0.5f, {Seconds(1.0f)}, {2}},
        WaitCase{"TheExcessIsDropped", 1.0f, 0.4f, {Seconds(1.0f), Seconds(1.0f)}, {3, 6}},
        WaitCase{"AWaitBegunLaterCountsFromItsOwnFrame", 1.0f, 0.4f, {kNextFrame, Seconds(1.0f)}, {1, 4}},
        WaitCase{"SecondsFollowTheTimeScale", 0.5f, 0.25f, {Seconds(0.5f)}, {4}},
        WaitCase{"SecondsStandStillAtTimeScaleZero", 0.0f, 0.5f, {Seconds(1.0f)}, {}},
        WaitCase{"RealtimeIgnoresTheTimeScale", 0.0f, 0.5f, {Realtime(1.0f)}, {2}},
        WaitCase{"ZeroSecondsDoNotWaitForAFrame", 1.0f, 0.4f, {Seconds(0.0f), kNextFrame}, {0, 1}},
        WaitCase{"NegativeSecondsDoNotWaitForAFrame", 1.0f, 0.4f, {Seconds(-1.0f)}, {0}},
        WaitCase{"ZeroRealtimeDoesNotWaitForAFrame", 0.0f, 0.4f, {Realtime(0.0f)}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, TimeScaleChangeMidWaitOnlyAffectsLaterFrames) {
    Frames resumed;
    host.StartCoroutine(RunWaits(engine.Time(), {Seconds(1.0f)}, resumed));
    Frame(0.5f);  // 0.5
    engine.Time().SetTimeScale(0.0f);
    RunFrames(5, 0.5f);  // still 0.5
    engine.Time().SetTimeScale(1.0f);
    EXPECT_THAT(resumed, IsEmpty());
    Frame(0.5f);  // 1.0
    // This is frame 7: one at full speed, five paused, one at full speed again. The 0.5 gathered
    // before the pause is kept.
    EXPECT_THAT(resumed, ElementsAre(Now()));
}

Routine TwoSteps(Lines& log) {
    log.push_back("step 1");
    co_await engine::NextFrame();
    log.push_back("step 2");
}

TEST_F(RoutineTest, FirstStepRunsInsideStartCoroutine) {
    // The log already holds the first step when this returns, and the handle still counts as
    // running because the routine is suspended at its wait.
    const RoutineHandle handle = host.StartCoroutine(TwoSteps(log));
    EXPECT_THAT(Take(), ElementsAre("step 1"));
    EXPECT_TRUE(handle.IsRunning());
    Frame();
    EXPECT_THAT(Take(), ElementsAre("step 2"));
    EXPECT_FALSE(handle.IsRunning());
}

Routine WaitUntilCounting(std::function<bool()> condition, int& tests, Frames& resumed,
                          const engine::FrameTime& time) {
    // Counts how often the engine asks. The condition is copied into the routine, which holds it
    // across the wait, while the counter belongs to the test.
    co_await engine::WaitUntil([&tests, condition] {
        ++tests;
        return condition();
    });
    resumed.push_back(time.FrameCount());
}

TEST_F(RoutineTest, WaitUntilTestsOncePerFrameFromTheNextFrameOn) {
    int tests = 0;
    Frames resumed;
    // Asked in frames 1, 2 and 3, and true in the third. Frames 4 and 5 add no tests, since the
    // wait is over.
    host.StartCoroutine(WaitUntilCounting([this] { return Now() >= 3; }, tests, resumed, engine.Time()));
    EXPECT_EQ(tests, 0) << "not tested in the frame the wait began";
    RunFrames(5);
    EXPECT_EQ(tests, 3);
    EXPECT_THAT(resumed, ElementsAre(3));
}

TEST_F(RoutineTest, WaitUntilAlreadyTrueStillWaitsForTheNextFrame) {
    int tests = 0;
    Frames resumed;
    // Unlike a wait of zero seconds, a condition that already holds still costs a frame, because
    // the first test comes in frame 1.
    host.StartCoroutine(WaitUntilCounting([] { return true; }, tests, resumed, engine.Time()));
    EXPECT_THAT(resumed, IsEmpty());
    Frame();
    EXPECT_EQ(tests, 1);
    EXPECT_THAT(resumed, ElementsAre(1));
}

Routine WaitWhileFlag(const bool& flag, Frames& resumed, const engine::FrameTime& time) {
    // Captures the flag by reference. A copy would stay true and the wait would never end.
    co_await engine::WaitWhile([&flag] { return flag; });
    resumed.push_back(time.FrameCount());
}

TEST_F(RoutineTest, WaitWhileResumesOnceTheConditionTurnsFalse) {
    bool busy = true;
    Frames resumed;
    host.StartCoroutine(WaitWhileFlag(busy, resumed, engine.Time()));
    RunFrames(2);
    // Frames 1 and 2 saw true, so frame 3 is the first to find the flag false.
    busy = false;
    Frame();
    EXPECT_THAT(resumed, ElementsAre(3));
}

// Nested routines and waiting on handles.

Routine Child(Lines& log, int frames) {
    log.push_back("child starts");
    // With zero frames the loop does not suspend, and the routine ends inside the call that starts
    // it.
    for (int i = 0; i < frames; ++i)
        co_await engine::NextFrame();
    log.push_back("child ends");
}

Routine Parent(Lines& log, int childFrames, const engine::FrameTime& time) {
    log.push_back("parent starts");
    // Starts the child right here and suspends the parent until the child ends. The frame number
    // is read afterwards, so it is the one in which the parent resumes.
    co_await Child(log, childFrames);
    log.push_back("parent resumes in frame " + std::to_string(time.FrameCount()));
}

TEST_F(RoutineTest, NestedRoutineStartsAtOnceAndItsParentResumesInTheFrameItEnds) {
    host.StartCoroutine(Parent(log, 2, engine.Time()));
    EXPECT_THAT(Take(), ElementsAre("parent starts", "child starts"));
    Frame();
    EXPECT_THAT(Take(), IsEmpty());
    // The child's second wait ends in frame 2, and the parent goes on in that same frame, not in
    // the next one.
    Frame();
    EXPECT_THAT(Take(), ElementsAre("child ends", "parent resumes in frame 2"));
}

TEST_F(RoutineTest, NestedRoutineThatEndsInItsFirstStepDoesNotHoldItsParent) {
    host.StartCoroutine(Parent(log, 0, engine.Time()));
    EXPECT_THAT(Take(),
                ElementsAre("parent starts", "child starts", "child ends", "parent resumes in frame 0"));
}

Routine Forever(Lines& log, std::string name) {
    while (true) {
        co_await engine::NextFrame();
        // One line per frame, so the log shows both that the routine still runs and for how many
        // frames it did.
        log.push_back(name);
    }
}

Routine AwaitForever(Lines& log) {
    co_await Forever(log, "nested");
    log.push_back("unreachable");
}

TEST_F(RoutineTest, StoppingARoutineStopsTheRoutineItAwaits) {
    const RoutineHandle outer = host.StartCoroutine(AwaitForever(log));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("nested"));
    host.StopCoroutine(outer);
    RunFrames(2);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(outer.IsRunning());
    // Stopping the outer routine must drop the nested one too. A routine left behind would still
    // be counted here.
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

Routine AwaitHandle(RoutineHandle other, Lines& log, const engine::FrameTime& time) {
    co_await other;
    log.push_back("waiter resumes in frame " + std::to_string(time.FrameCount()));
}

// Waits for the routine in `slot` from frame 1 on, having been started before it.
Routine AwaitSlot(const RoutineHandle& slot, Lines& log, const engine::FrameTime& time) {
    // The slot is still empty when this routine starts, and awaiting an empty handle goes straight
    // on. The extra frame lets the test fill the slot first, and the reference makes the new value
    // visible.
    co_await engine::NextFrame();
    co_await slot;
    log.push_back("waiter resumes in frame " + std::to_string(time.FrameCount()));
}

TEST_F(RoutineTest, AwaitingAHandleResumesInTheFrameTheOtherEndsWhicheverRunsFirst) {
    Lines childLog;
    RoutineHandle child;
    // The waiter is started ahead of the child. It must still resume in frame 2, where the child
    // ends, even if its own turn in that frame came earlier.
    host.StartCoroutine(AwaitSlot(child, log, engine.Time()));
    child = host.StartCoroutine(Child(childLog, 2));
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("waiter resumes in frame 2"));

    // The opposite order: the child is started first, in frame 2, and ends in frame 3 together
    // with the waiter.
    const RoutineHandle second = host.StartCoroutine(Child(childLog, 1));
    host.StartCoroutine(AwaitHandle(second, log, engine.Time()));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("waiter resumes in frame 3"));
}

TEST_F(RoutineTest, AwaitingAnEndedOrEmptyHandleContinuesAtOnce) {
    // Ends in its first step, so the handle refers to a finished routine before anyone waits on
    // it.
    const RoutineHandle ended = host.StartCoroutine(Child(log, 0));
    host.StartCoroutine(AwaitHandle(ended, log, engine.Time()));
    host.StartCoroutine(AwaitHandle(RoutineHandle{}, log, engine.Time()));
    EXPECT_THAT(Only(Take(), "waiter"),
                ElementsAre("waiter resumes in frame 0", "waiter resumes in frame 0"));
}

TEST_F(RoutineTest, AwaitingTheRoutineOfADestroyedHostResumesWhenTheHostGoes) {
    Host& doomed = Make("doomed").AddComponent<Host>();
    const RoutineHandle endless = doomed.StartCoroutine(Forever(log, "endless"));
    host.StartCoroutine(AwaitHandle(endless, log, engine.Time()));
    Frame();
    // Requested between frames 1 and 2 and carried out at the end of frame 2. The endless routine
    // therefore logs once more, and the waiter resumes in frame 3.
    world.Destroy(doomed.GetGameObject());
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("endless", "endless", "waiter resumes in frame 3"));
}

// What stops a routine for good.

struct StopCase {
    const char* name;
    std::function<void(engine::World&, Host&)> act;
    int ticks;  // after frame 1, the act, and frames 2 and 3
};

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, RoutineStopsForGood) {
    GameObject& parent = Make("parent");
    // Uses a host of its own below a parent, because some cases act on the parent.
    Host& hosting = Make("hosting", &parent).AddComponent<Host>();
    int ticks = 0;
    const RoutineHandle handle = hosting.StartCoroutine(hosting.CountFrames(ticks));
    Frame();
    // Makes sure the routine was running before the act, or a final count could be right for the
    // wrong reason.
    ASSERT_EQ(ticks, 1);

    GetParam().act(world, hosting);
    RunFrames(2);
    EXPECT_EQ(ticks, GetParam().ticks);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

// A count of 1 means the act stopped the routine at once; 2 means it ran once more, in frame 2,
// before the deferred destroy took effect. The cases that deactivate also activate again straight
// away, so frames 2 and 3 would count if the routine had merely been paused.
INSTANTIATE_TEST_SUITE_P(
    Routine, RoutineStopTest,
    ::testing::Values(
        StopCase{"ObjectDeactivated",
                 [](engine::World&, Host& h) {
                     h.GetGameObject().SetActive(false);
                     h.GetGameObject().SetActive(true);
                 },
                 1},
        StopCase{"DisabledHostOnADeactivatedObject",
                 [](engine::World&, Host& h) {
                     // The component is already disabled when its object is deactivated, so its
                     // own disabling cannot be what stops the routine. The object's deactivation
                     // has to do it.
                     h.SetEnabled(false);
                     h.GetGameObject().SetActive(false);
                     h.GetGameObject().SetActive(true);
                     h.SetEnabled(true);
                 },
                 1},
        StopCase{"ParentDeactivated",
                 [](engine::World&, Host& h) {
                     GameObject& parent = h.GetTransform().Parent()->GetGameObject();
                     parent.SetActive(false);
                     parent.SetActive(true);
                 },
                 1},
        // A deferred destroy leaves the routine running to the end of the frame.
        StopCase{"ObjectDestroyed", [](engine::World& w, Host& h) { w.Destroy(h.GetGameObject()); }, 2},
        StopCase{"HostComponentDestroyed", [](engine::World& w, Host& h) { w.Destroy(h); }, 2},
        StopCase{
            "ParentDestroyedImmediately",
            [](engine::World& w, Host& h) { w.DestroyImmediate(h.GetTransform().Parent()->GetGameObject()); },
            1},
        StopCase{"StopAllCoroutines", [](engine::World&, Host& h) { h.StopAllCoroutines(); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

Routine DestroyOwnHost(engine::World& world, GameObject& host, Lines& log) {
    co_await engine::NextFrame();
    // The routine is running while its host goes, so its own frame has to last until the next
    // wait. From here on it uses the log and leaves the host reference alone.
    world.DestroyImmediate(host);
    log.push_back("went on to the next wait");
    co_await engine::NextFrame();
    log.push_back("unreachable");
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnHostEndsAtItsNextWait) {
    host.StartCoroutine(DestroyOwnHost(world, host.GetGameObject(), log));
    RunFrames(3);
    EXPECT_THAT(Take(), ElementsAre("went on to the next wait"));
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, DisablingTheHostComponentLeavesItsRoutinesRunning) {
    int ticks = 0;
    const RoutineHandle handle = host.StartCoroutine(host.CountFrames(ticks));
    Frame();
    host.SetEnabled(false);
    // One tick from before the host was disabled and two from these frames make 3.
    RunFrames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(handle.IsRunning());

    // A disabled component may start routines too: they belong to its object, which is active.
    int ownTicks = 0;
    // Counts into the local variable, not the host's member of the same name. The routine waits
    // first, so one frame gives 1.
    const RoutineHandle started = host.StartCoroutine(host.CountFrames(ownTicks));
    Frame();
    EXPECT_TRUE(started.IsRunning());
    EXPECT_EQ(ownTicks, 1);
}

TEST_F(RoutineTest, RoutineStartedOnAnInactiveObjectWarnsAndNeverRuns) {
    GameObject& off = Make("off");
    off.SetActive(false);
    Host& inactive = off.AddComponent<Host>();

    LogCapture warnings;
    // Not even the first step runs: "step 1" is missing from the log at the end.
    const RoutineHandle handle = inactive.StartCoroutine(TwoSteps(log));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(warnings.Problems().size(), 1u);
    // Activating the object afterwards does not bring the refused routine back.
    off.SetActive(true);
    RunFrames(2);
    EXPECT_THAT(Take(), IsEmpty());
}

Routine Throws(Lines& log) {
    // Waiting first makes the exception arise inside a frame, not inside StartCoroutine.
    co_await engine::NextFrame();
    log.push_back("about to throw");
    throw std::runtime_error("broken");
}

TEST_F(RoutineTest, ErrorInARoutineEndsItAndIsLogged) {
    LogCapture errors;
    const RoutineHandle broken = host.StartCoroutine(Throws(log));
    const RoutineHandle healthy = host.StartCoroutine(Forever(log, "healthy"));
    // The broken routine was started first and throws in frame 1. The healthy one still logs in
    // that frame and the next, so the error neither ends the frame nor reaches the test.
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("about to throw", "healthy", "healthy"));
    EXPECT_FALSE(broken.IsRunning());
    EXPECT_TRUE(healthy.IsRunning());
    // Must hold before the first entry is read. The text of the exception has to be part of the
    // logged problem.
    ASSERT_EQ(errors.Problems().size(), 1u);
    EXPECT_THAT(errors.Problems()[0], ::testing::HasSubstr("broken"));
}

}  // namespace
}  // namespace core_test
