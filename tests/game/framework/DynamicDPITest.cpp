#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/framework/settings/DynamicDPI.h"
#include "game/framework/settings/SettingsService.h"
#include "tests/game/framework/SettingsTestSupport.h"

namespace framework_test {
namespace {

using Quorvane::Settings::DynamicDPI;
using ::testing::IsEmpty;

// The frame time of a rate. The rates the tests use either have exact frame times (powers of two),
// so that whole intervals are whole numbers of frames, or end their interval in the middle of a
// frame (45: 22.5 frames), so that float rounding never moves an interval's end. For 45 and 55,
// 1 / (1 / rate) is the rate itself in float.
float FrameTimeOf(float rate) {
    return 1.0f / rate;
}

class DynamicDPITest : public SettingsEngineFixture {
protected:
    // Intervals (0.5 s of game time each) of frames at `rate`; after a Start at the first frame or
    // after whole intervals, each call ends exactly one interval in its last frame.
    void Intervals(int count, float rate) {
        const float frameTime = FrameTimeOf(rate);
        const int frames = static_cast<int>(std::ceil(DynamicDPI::kUpdateInterval / frameTime));
        for (int i = 0; i < count; ++i)
            Frames(frames, frameTime);
    }
    std::size_t Routines() { return engine.Routines().Count(); }

    DynamicDPI dpi{*runner};
};

TEST_F(DynamicDPITest, ALowRateStepsTheScaleDownAndAHighOneBackUp) {
    dpi.Start();
    ASSERT_TRUE(dpi.IsRunning());
    Intervals(1, 32.0f);
    EXPECT_FLOAT_EQ(pipeline.RenderScale(), 0.98f);
    EXPECT_FLOAT_EQ(dpi.CurrentRenderScale(), 0.98f);
    EXPECT_EQ(dpi.CurrentFPS(), 32.0f);
    Intervals(1, 64.0f);
    EXPECT_FLOAT_EQ(pipeline.RenderScale(), 1.0f);
    EXPECT_EQ(dpi.CurrentFPS(), 64.0f);
}

TEST_F(DynamicDPITest, AHighRateRaisesTheScaleOnlyWhileTheRecordedScalePlusAStepStaysAtOne) {
    dpi.Start();
    Intervals(3, 64.0f);
    EXPECT_EQ(pipeline.RenderScale(), 1.0f) << "1 + 0.02 is above 1";
}

TEST_F(DynamicDPITest, RatesOfExactly45And55ChangeNothing) {
    ASSERT_EQ(1.0f / FrameTimeOf(45.0f), 45.0f);
    ASSERT_EQ(1.0f / FrameTimeOf(55.0f), 55.0f);
    dpi.Start();
    Intervals(2, 32.0f);
    ASSERT_FLOAT_EQ(pipeline.RenderScale(), 0.96f);
    for (const float rate : {45.0f, 55.0f}) {
        SCOPED_TRACE(rate);
        Intervals(3, rate);
        EXPECT_EQ(dpi.CurrentFPS(), rate);
        EXPECT_FLOAT_EQ(pipeline.RenderScale(), 0.96f);
    }
    Intervals(2, 49.0f);
    EXPECT_NEAR(dpi.CurrentFPS(), 49.0f, 1e-3f);
    EXPECT_FLOAT_EQ(pipeline.RenderScale(), 0.96f) << "between the two";
    Intervals(1, 43.0f);
    EXPECT_FLOAT_EQ(pipeline.RenderScale(), 0.94f) << "below 45";
    Intervals(1, 57.0f);
    EXPECT_FLOAT_EQ(pipeline.RenderScale(), 0.96f) << "above 55";
}

TEST_F(DynamicDPITest, TwentySevenStepsReachTheLowestScaleAndTwentySevenReturnToOne) {
    dpi.Start();
    for (int step = 1; step <= 27; ++step) {
        Intervals(1, 16.0f);
        EXPECT_NEAR(pipeline.RenderScale(), 1.0f - 0.02f * static_cast<float>(step), 1e-5f) << step;
    }
    Intervals(3, 16.0f);
    EXPECT_NEAR(pipeline.RenderScale(), 0.46f, 1e-5f) << "one more step would fall below 0.45";
    for (int step = 1; step <= 27; ++step)
        Intervals(1, 128.0f);
    EXPECT_FLOAT_EQ(pipeline.RenderScale(), 1.0f);
    Intervals(3, 128.0f);
    EXPECT_FLOAT_EQ(pipeline.RenderScale(), 1.0f);
}

TEST_F(DynamicDPITest, StopPutsBackTheScaleFoundAtStart) {
    pipeline.SetRenderScale(0.8f);
    dpi.Start();
    EXPECT_EQ(dpi.DefaultRenderScale(), 0.8f);
    Intervals(3, 32.0f);
    EXPECT_FLOAT_EQ(pipeline.RenderScale(), 0.74f) << "the bounds are tested on the recorded 1, 0.98, 0.96";
    dpi.Stop();
    EXPECT_FALSE(dpi.IsRunning());
    EXPECT_EQ(pipeline.RenderScale(), 0.8f);
    Intervals(2, 32.0f);
    EXPECT_EQ(pipeline.RenderScale(), 0.8f) << "stopped";
}

TEST_F(DynamicDPITest, ARestartKeepsTheRecordedScaleForItsBounds) {
    dpi.Start();
    Intervals(1, 32.0f);  // recorded 0.98
    dpi.Stop();           // the pipeline is back at 1
    dpi.Start();
    Intervals(1, 64.0f);  // 0.98 + 0.02 <= 1: the step is applied to the present scale
    EXPECT_FLOAT_EQ(pipeline.RenderScale(), 1.02f);
    dpi.Stop();
    EXPECT_EQ(pipeline.RenderScale(), 1.0f);
}

// Mended: a Start while running leaves no second routine, and Stop still restores the first scale.
TEST_F(DynamicDPITest, AStartWhileRunningStopsTheFirstRoutine) {
    Frames(1, 0.02f);  // the runner's own routines start
    const std::size_t before = Routines();
    dpi.Start();
    EXPECT_EQ(Routines(), before + 1);
    Intervals(1, 32.0f);
    ASSERT_FLOAT_EQ(pipeline.RenderScale(), 0.98f);

    dpi.Start();
    EXPECT_EQ(Routines(), before + 1) << "the first routine was stopped";
    EXPECT_EQ(dpi.DefaultRenderScale(), 1.0f) << "not the lowered scale";
    EXPECT_EQ(pipeline.RenderScale(), 1.0f);
    Intervals(1, 32.0f);
    EXPECT_FLOAT_EQ(pipeline.RenderScale(), 0.98f) << "one step per interval, not two";

    dpi.Stop();
    EXPECT_EQ(Routines(), before);
    EXPECT_EQ(pipeline.RenderScale(), 1.0f);
}

// Mended: frames of scaled time 0 are left out, so the interval after a pause has a real rate.
TEST_F(DynamicDPITest, PausedFramesAreLeftOutOfTheAverage) {
    dpi.Start();
    Frames(5, FrameTimeOf(32.0f));
    engine.Time().SetTimeScale(0.0f);
    Frames(40, FrameTimeOf(32.0f));
    EXPECT_EQ(pipeline.RenderScale(), 1.0f) << "the interval stands still while paused";
    engine.Time().SetTimeScale(1.0f);
    Frames(11, FrameTimeOf(32.0f));  // 16 frames of game time: the interval ends

    EXPECT_FALSE(std::isnan(dpi.CurrentFPS()));
    EXPECT_EQ(dpi.CurrentFPS(), 32.0f);
    EXPECT_FLOAT_EQ(pipeline.RenderScale(), 0.98f) << "a slow interval after a pause steps down";
}

TEST_F(DynamicDPITest, TheRateIsTheMeanOfThePerFrameRates) {
    dpi.Start();
    // 0.125 s at 8 frames a second, then 0.375 s at 32: 13 frames, whose mean rate is not 13 / 0.5.
    Frames(1, 0.125f);
    Frames(12, 0.03125f);
    EXPECT_NEAR(dpi.CurrentFPS(), (8.0f + 12.0f * 32.0f) / 13.0f, 1e-4f);
}

TEST_F(DynamicDPITest, HalfTimeScaleMeasuresTheRealRate) {
    dpi.Start();
    engine.Time().SetTimeScale(0.5f);
    Intervals(2, 64.0f);  // one second of frames is half a second of game time
    EXPECT_EQ(dpi.CurrentFPS(), 64.0f);
    engine.Time().SetTimeScale(1.0f);
}

TEST_F(DynamicDPITest, OtherRatesComeFromTheSecondConstructor) {
    DynamicDPI wide(*runner, 20.0f, 100.0f);
    wide.Start();
    Intervals(2, 32.0f);
    EXPECT_EQ(pipeline.RenderScale(), 1.0f);
    Intervals(1, 16.0f);
    EXPECT_FLOAT_EQ(pipeline.RenderScale(), 0.98f);
    wide.Stop();
}

TEST_F(DynamicDPITest, WithoutAPipelineNothingRuns) {
    engine.SetService<engine::render::RenderPipelineSettings>(nullptr);
    const std::size_t before = Routines();
    dpi.Start();
    EXPECT_FALSE(dpi.IsRunning());
    EXPECT_EQ(Routines(), before);
    dpi.Stop();
    EXPECT_EQ(pipeline.RenderScale(), 1.0f);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(DynamicDPITest, AStopBeforeAnyStartDoesNothing) {
    pipeline.SetRenderScale(0.7f);
    dpi.Stop();
    EXPECT_EQ(pipeline.RenderScale(), 0.7f);
}

TEST_F(DynamicDPITest, ItsRoutineEndsWithItsHostAndWithItself) {
    {
        DynamicDPI shortLived(*runner);
        shortLived.Start();
        EXPECT_TRUE(shortLived.IsRunning());
    }
    Intervals(2, 32.0f);  // a routine left behind would touch the gone object (the sanitizers see it)
    EXPECT_EQ(pipeline.RenderScale(), 1.0f);

    dpi.Start();
    runner->GetGameObject().SetActive(false);
    EXPECT_FALSE(dpi.IsRunning());
    Intervals(1, 32.0f);
    EXPECT_EQ(pipeline.RenderScale(), 1.0f);
    dpi.Stop();
    EXPECT_EQ(pipeline.RenderScale(), 1.0f);
}

}  // namespace
}  // namespace framework_test
