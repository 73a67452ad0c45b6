/*
 * Checks callbacks that change the set of tweens while the module is in the middle of stepping it.
 * Completion and update callbacks start, kill, complete or replace tweens, including the one that
 * is calling them. The tests then step more frames and check that values, call counts and the
 * number of active tweens settle as expected.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/tween/TweenTestSupport.h"

namespace tween_test {
namespace {

using engine::tween::Ease;
using ::testing::FloatEq;
using ::testing::Pointwise;

class TweenCallbackTest : public GaugeFixture {};

TEST_F(TweenCallbackTest, CompletionMayStartTheNextTweenOnTheSameTarget) {
    int completions = 0;
    tween::Fade(gauge, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
        // Reads its start when it begins to move, at alpha 1, and so covers 1 to 0 in the two
        // frames after the completing one.
        tween::Fade(gauge, 0.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    });
    // The follow-up starts in the completing frame and first moves in the next one.
    EXPECT_THAT(AlphaOver(5, 0.25f), Pointwise(FloatEq(), {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenCallbackTest, CompletionMayKillEveryTweenOfItsTarget) {
    int levelCompletions = 0;
    tween::To(gauge, &Gauge::Level, &Gauge::SetLevel, 1.0f, 2.0f).SetEase(Ease::Linear).OnComplete([&] {
        ++levelCompletions;
    });
    // The count is 1, for the level tween alone: the fade that is completing is no longer counted.
    tween::Fade(gauge, 1.0f, 0.5f).OnComplete([&] { EXPECT_EQ(tween::KillAll(gauge), 1); });
    Frames(2, 0.25f);
    EXPECT_EQ(gauge.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(gauge.Level(), 0.25f);  // the level tween ran this frame before the kill
    // Two more seconds, enough for the level tween to have finished had it survived.
    Frames(8, 0.25f);
    EXPECT_FLOAT_EQ(gauge.Level(), 0.25f);
    EXPECT_EQ(levelCompletions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenCallbackTest, CompletionMayCompleteTheOtherTweensOfItsTarget) {
    std::vector<int> order;
    tween::Fade(gauge, 1.0f, 0.25f).OnComplete([&] {
        order.push_back(1);
        // Completes the level tween from inside the fade's own completion, so the nested callback
        // adds its 2 before this call returns.
        tween::KillAll(gauge, true);
    });
    tween::To(gauge, &Gauge::Level, &Gauge::SetLevel, 3.0f, 2.0f).OnComplete([&] {
        order.push_back(2);
        // A tween started by a completion inside KillAll is not taken by that KillAll.
        tween::Fade(gauge, 0.0f, 1.0f);
    });
    engine.Frame(0.25f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(gauge.Level(), 3.0f);
    // The one left is the fade started by the level tween's completion.
    EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST_F(TweenCallbackTest, UpdateMayCompleteOrKillItsOwnTween) {
    struct Case {
        bool complete;
        float alpha;
        int completions;
    };
    // Both cases act in the second frame, where the linear fade reaches 0.5. Completing jumps to 1
    // and calls back once, while killing stays at 0.5 and calls nothing.
    for (const Case& step : {Case{true, 1.0f, 1}, Case{false, 0.5f, 0}}) {
        SCOPED_TRACE(step.complete ? "complete" : "kill");
        // The gauge is shared by both cases, so the second must not start from where the first
        // ended.
        gauge.SetAlpha(0.0f);
        int completions = 0;
        tween::Tween fade;
        fade = tween::Fade(gauge, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        // Attached after the assignment because the callback uses the handle itself.
        fade.OnUpdate([&] {
            if (gauge.Alpha() >= 0.5f)
                fade.Kill(step.complete);
        });
        Frames(6, 0.25f);
        EXPECT_FLOAT_EQ(gauge.Alpha(), step.alpha);
        EXPECT_EQ(completions, step.completions);
        EXPECT_FALSE(fade.IsActive());
    }
}

TEST_F(TweenCallbackTest, UpdateRunsAfterEveryStepWithTheNewValue) {
    std::vector<float> seen;
    tween::Fade(gauge, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(gauge.Alpha()); });
    Frames(5, 0.25f);
    // Four values from five frames: the fade ends in the fourth, and the fifth makes no further
    // call.
    EXPECT_THAT(seen, Pointwise(FloatEq(), {0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(TweenCallbackTest, UpdateMayReplaceItself) {
    int first = 0;
    int second = 0;
    tween::Tween fade = tween::Fade(gauge, 1.0f, 1.0f);
    fade.OnUpdate([&] {
        ++first;
        // Takes effect from the next step on, so the four steps split into 1 call of the first
        // callback and 3 of the second.
        fade.OnUpdate([&] { ++second; });
    });
    Frames(4, 0.25f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
}

}  // namespace
}  // namespace tween_test
