/*
 * Checks how a tween's value follows time, frame by frame. Tests start a tween, step the engine by
 * known amounts and compare the gauge's alpha with figures worked out by hand, mostly on a linear
 * curve so that alpha equals the elapsed share. The groups cover start values and delays, pausing,
 * loops, speed-based durations and the choice between game and real time. Most steps are 0.25 or
 * 0.5 s, which are exact in binary, and one test uses steps of 0.1 s on purpose.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace tween_test {
namespace {

using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::TimeMode;
using ::testing::ElementsAreArray;
using ::testing::FloatEq;
using ::testing::Pointwise;

class TweenTimingTest : public GaugeFixture {};

TEST_F(TweenTimingTest, OneSecondTweenFollowsTheDefaultCurveAndCompletesOnce) {
    int completions = 0;
    // A value the fade never produces, so a completion that did not run cannot pass the check
    // below.
    float alphaAtCompletion = -1.0f;
    tween::Tween fade = tween::Fade(gauge, 1.0f, 1.0f).OnComplete([&] {
        ++completions;
        alphaAtCompletion = gauge.Alpha();
    });
    EXPECT_TRUE(fade.IsPlaying());

    // Ease-out quadratic: 1 - (1 - t)^2.
    EXPECT_THAT(AlphaOver(4, 0.25f), Pointwise(FloatEq(), {0.4375f, 0.75f, 0.9375f, 1.0f}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(alphaAtCompletion, 1.0f);  // the final value is in place before the callback
    EXPECT_FALSE(fade.IsActive());

    // Frames after the end neither move the value nor repeat the completion.
    EXPECT_THAT(AlphaOver(3, 0.25f), Pointwise(FloatEq(), {1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTimingTest, FramesOfInexactTimeStillLandOnTheEndValue) {
    int completions = 0;
    tween::Fade(gauge, 0.7f, 1.0f).From(0.1f).OnComplete([&] { ++completions; });
    Frames(9, 0.1f);
    EXPECT_EQ(completions, 0);
    engine.Frame(0.1f);  // ten frames of a float 0.1 sum to a hair over or under 1
    EXPECT_EQ(completions, 1);
    // Compared exactly: the end value must arrive as given, without the rounding left by
    // interpolating from 0.1.
    EXPECT_EQ(gauge.Alpha(), 0.7f);
}

TEST_F(TweenTimingTest, FromShowsTheStartValueAtOnce) {
    gauge.SetAlpha(0.5f);
    // From writes 0 over the current 0.5 before any frame runs, even though a delay follows. The
    // first four frames use up the delay exactly, and the fifth is the first to move.
    tween::Fade(gauge, 1.0f, 1.0f).From(0.0f).SetEase(Ease::Linear).SetDelay(1.0f);
    EXPECT_EQ(gauge.Alpha(), 0.0f);
    EXPECT_THAT(AlphaOver(6, 0.25f), Pointwise(FloatEq(), {0.0f, 0.0f, 0.0f, 0.0f, 0.25f, 0.5f}));
}

TEST_F(TweenTimingTest, ColoursAndPointsTweenComponentWise) {
    glm::vec4 colour(1.0f, 0.0f, 0.0f, 1.0f);
    glm::vec2 point(0.0f, 0.0f);
    // These tweens have no target, so nothing ties them to the locals they write. Both finish
    // within the four frames below, while `colour` and `point` are still in scope.
    tween::To([&] { return colour; }, [&](glm::vec4 value) { colour = value; },
              glm::vec4(0.0f, 0.0f, 1.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    tween::To([&] { return point; }, [&](glm::vec2 value) { point = value; }, glm::vec2(4.0f, -2.0f), 1.0f)
        .SetEase(Ease::Linear);
    Frames(2, 0.25f);
    // Halfway, each component has gone half its own distance: red 1 to 0.5, blue 0 to 0.5, alpha 1
    // to 0.5, and green stays at 0.
    EXPECT_EQ(colour, glm::vec4(0.5f, 0.0f, 0.5f, 0.5f));
    EXPECT_EQ(point, glm::vec2(2.0f, -1.0f));
    Frames(2, 0.25f);
    EXPECT_EQ(colour, glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_EQ(point, glm::vec2(4.0f, -2.0f));
}

TEST_F(TweenTimingTest, FromOfAnotherKindIsRefusedWithAnError) {
    std::vector<std::string> errors;
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error)
            errors.emplace_back(line);
    });
    // Keeps the expected error out of the test output. The sink still receives it.
    engine::Log::SetConsoleEnabled(false);
    gauge.SetAlpha(0.5f);
    // A fade works on a float, so a vec3 start does not fit. The rest of the chain still applies,
    // and the tween goes from 0.5 to 0.75 in half of its second.
    tween::Fade(gauge, 1.0f, 1.0f).From(glm::vec3(0.0f)).SetEase(Ease::Linear);
    engine::Log::SetConsoleEnabled(true);
    engine::Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("From()"), std::string::npos);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(gauge.Alpha(), 0.75f);  // from the current value, as if From had not been called
}

TEST_F(TweenTimingTest, DelayHoldsTheStartUntilItEndsAndReadsTheStartThen) {
    // The first two frames reach 0.5 s, still inside the delay. The third reaches 0.75 s and
    // leaves 0.15 s for the tween itself.
    tween::Fade(gauge, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.6f);
    engine.Frame(0.25f);
    engine.Frame(0.25f);
    EXPECT_EQ(gauge.Alpha(), 0.0f);
    gauge.SetAlpha(0.5f);  // changed during the delay: the tween starts from here
    // The third frame ends the delay 0.15 s early; that time counts toward the tween.
    engine.Frame(0.25f);
    EXPECT_FLOAT_EQ(gauge.Alpha(), 0.5f + 0.5f * 0.15f);
    // Adds 1 s to the 0.15 s already run, which is enough to finish.
    Frames(4, 0.25f);
    EXPECT_EQ(gauge.Alpha(), 1.0f);
}

TEST_F(TweenTimingTest, ZeroDurationCompletesAtTheNextFrame) {
    int completions = 0;
    tween::Fade(gauge, 1.0f, 0.0f).OnComplete([&] { ++completions; });
    EXPECT_EQ(gauge.Alpha(), 0.0f);
    // With game time stopped the frame adds no time at all, and a tween of no length must still
    // complete in it.
    engine.Time().SetTimeScale(0.0f);
    engine.Frame(0.25f);
    EXPECT_EQ(gauge.Alpha(), 1.0f);
    EXPECT_EQ(completions, 1);
}

// The component starts the fade from its own update, during the first frame. That frame's time is
// not counted, so alpha reads 0 after it and 0.25 after the next.
TEST_F(TweenTimingTest, TweenStartedDuringAFrameFirstMovesInTheNext) {
    struct Starter : engine::Component {
        Gauge* gauge = nullptr;
        bool started = false;
        void OnUpdate() override {
            // std::exchange returns the old flag and sets it, so the fade starts in the first
            // update only.
            if (!std::exchange(started, true))
                tween::Fade(*gauge, 1.0f, 1.0f).SetEase(Ease::Linear);
        }
    };
    Make("starter").AddComponent<Starter>().gauge = &gauge;
    EXPECT_THAT(AlphaOver(3, 0.25f), Pointwise(FloatEq(), {0.0f, 0.25f, 0.5f}));
}

TEST_F(TweenTimingTest, PauseHoldsAndPlayGoesOn) {
    tween::Tween fade = tween::Fade(gauge, 1.0f, 1.0f).SetEase(Ease::Linear);
    engine.Frame(0.25f);
    fade.Pause();
    EXPECT_TRUE(fade.IsActive());
    EXPECT_FALSE(fade.IsPlaying());
    // These 0.75 s are not made up later: after Play the fade goes on from 0.25 to 0.5, not
    // straight to the end.
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(gauge.Alpha(), 0.25f);
    fade.Play();
    EXPECT_THAT(AlphaOver(3, 0.25f), Pointwise(FloatEq(), {0.5f, 0.75f, 1.0f}));
}

struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    std::vector<float> values;  // after each frame of 0.5 s; the last frame completes
};

class TweenLoopTest : public TweenTimingTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, RunsItsLoopsAndCompletesOnceAtTheEnd) {
    const LoopCase& loop = GetParam();
    int completions = 0;
    tween::Fade(gauge, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(loop.loops, loop.type).OnComplete([&] {
        ++completions;
    });
    const auto frames = static_cast<int>(loop.values.size());
    // Every frame but the last is checked here, so that completions can be seen at 0 just before
    // the final frame.
    EXPECT_THAT(AlphaOver(frames - 1, 0.5f),
                Pointwise(FloatEq(), std::vector<float>(loop.values.begin(), loop.values.end() - 1)));
    EXPECT_EQ(completions, 0);
    engine.Frame(0.5f);
    EXPECT_FLOAT_EQ(gauge.Alpha(), loop.values.back());
    EXPECT_EQ(completions, 1);
    // The last value must hold once the loops are over.
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(gauge.Alpha(), loop.values.back());
}

// After 1 s the first loop is over and the value already belongs to the second: Restart shows 0
// there, not 1. Yoyo ends at 0 after an even number of loops and at 1 after an odd one.
// Incremental starts each loop where the last one ended, so three loops reach 3.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenLoopTest,
    ::testing::Values(LoopCase{"Restart", LoopType::Restart, 2, {0.5f, 0.0f, 0.5f, 1.0f}},
                      LoopCase{"Yoyo", LoopType::Yoyo, 2, {0.5f, 1.0f, 0.5f, 0.0f}},
                      LoopCase{"YoyoOdd", LoopType::Yoyo, 3, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
                      LoopCase{
                          "Incremental", LoopType::Incremental, 3, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTimingTest, EndlessLoopsRunUntilKilledAndCompleteAtTheEndOfTheirLoop) {
    int completions = 0;
    tween::Tween pulse =
        tween::Fade(gauge, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
            ++completions;
        });
    // A long frame passes several loops at once: 2.25 s is a quarter into the third loop (backwards).
    engine.Frame(2.25f);
    // Counting loops from 0, even ones run forward and odd ones backward. At 2.25 s loop 2 is a
    // quarter done, which gives 0.25. At 23.25 s loop 23 is a quarter done, which gives 1 - 0.25 =
    // 0.75.
    EXPECT_FLOAT_EQ(gauge.Alpha(), 0.25f);
    Frames(40, 0.5f);
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_EQ(completions, 0);
    engine.Frame(1.0f);  // a quarter into loop 23, which runs backwards
    EXPECT_FLOAT_EQ(gauge.Alpha(), 0.75f);
    // An endless tween has no last loop, so completing it finishes the current one.
    pulse.Kill(true);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(gauge.Alpha(), 0.0f);  // the end of a backward loop is the start
}

struct SpeedCase {
    const char* name;
    float from;
    float to;
    float speed;
    int framesOfQuarterSecond;  // until complete
};

class TweenSpeedTest : public TweenTimingTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(TweenSpeedTest, DurationIsTheDistanceOverTheSpeed) {
    const SpeedCase& speed = GetParam();
    gauge.SetAlpha(speed.from);
    int completions = 0;
    // With SetSpeedBased the third argument is read as units per second, not as seconds.
    tween::Fade(gauge, speed.to, speed.speed).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    Frames(speed.framesOfQuarterSecond - 1, 0.25f);
    EXPECT_EQ(completions, 0);
    // The distance covered one frame before the end. For "Up" that is 5 * 0.25 * 7 = 8.75 of 10.
    EXPECT_NEAR(std::abs(gauge.Alpha() - speed.from), speed.speed * 0.25f * (speed.framesOfQuarterSecond - 1),
                1e-5f);
    engine.Frame(0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(gauge.Alpha(), speed.to);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenSpeedTest,
                         ::testing::Values(SpeedCase{"Up", 0.0f, 10.0f, 5.0f, 8},
                                           SpeedCase{"Down", 3.0f, 1.0f, 2.0f, 4},
                                           SpeedCase{"Far", -4.0f, 4.0f, 16.0f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTimingTest, SpeedBasedRotationTurnsAtDegreesPerSecond) {
    engine::Transform& head = Make("head").GetTransform();
    const glm::quat target = engine::Transform::FromEuler({0.0f, 100.0f, 0.0f});
    int completions = 0;
    tween::Rotate(head, target, 400.0f).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    engine.Frame(0.125f);
    // An eighth of a second at 400 degrees per second is 50 degrees from the identity, which glm
    // writes with w first.
    EXPECT_NEAR(DegreesBetween(head.Rotation(), glm::quat(1, 0, 0, 0)), 50.0f, 1e-3f);
    engine.Frame(0.125f);  // 100 degrees at 400 per second: a quarter second
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(DegreesBetween(head.Rotation(), target), 0.0f, 1e-3f);
}

struct ClockCase {
    const char* name;
    TimeMode mode;
    float timeScale;
    float alphaAfterHalfASecond;
};

class TweenTimeModeTest : public TweenTimingTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TweenTimeModeTest, FollowsItsClock) {
    const ClockCase& clock = GetParam();
    engine.Time().SetTimeScale(clock.timeScale);
    tween::Fade(gauge, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(clock.mode);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(gauge.Alpha(), clock.alphaAfterHalfASecond);
}

// Two frames of 0.25 s pass in each case. The game clock multiplies them by the time scale, so
// half speed gives 0.25, while the real clock ignores the scale and reaches 0.5 even at scale 0.
INSTANTIATE_TEST_SUITE_P(Tween, TweenTimeModeTest,
                         ::testing::Values(ClockCase{"GameTime", TimeMode::Game, 1.0f, 0.5f},
                                           ClockCase{"GameTimePaused", TimeMode::Game, 0.0f, 0.0f},
                                           ClockCase{"GameTimeSlowed", TimeMode::Game, 0.5f, 0.25f},
                                           ClockCase{"RealTimePaused", TimeMode::Real, 0.0f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTimingTest, GameTimeTweenResumesWhereItStoodWhenTimeRunsAgain) {
    tween::Fade(gauge, 1.0f, 1.0f).SetEase(Ease::Linear);
    engine.Frame(0.25f);
    engine.Time().SetTimeScale(0.0f);
    gauge.SetAlpha(0.9f);  // stopped tweens do not write, so this stays while time is stopped
    Frames(4, 0.25f);
    EXPECT_EQ(gauge.Alpha(), 0.9f);
    engine.Time().SetTimeScale(1.0f);
    engine.Frame(0.25f);
    // The tween kept its own start and its 0.25 s of elapsed time, so the next step gives 0.5 and
    // overwrites the 0.9 instead of continuing from it.
    EXPECT_FLOAT_EQ(gauge.Alpha(), 0.5f);
}

}  // namespace
}  // namespace tween_test
