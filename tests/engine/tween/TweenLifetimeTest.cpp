/*
 * Checks what ends a tween before its time, and that nothing is written or called afterwards.
 * Tweens are stopped through their handle, through their target or owner, by destroying either
 * object, or by the absence of a module. The usual pattern is to step a frame, end the tween, then
 * run frames beyond its normal end and compare values and call counts. Objects are destroyed at
 * the end of a frame unless DestroyImmediate is used, so an ordinary destroy still lets the tweens
 * run once more.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace tween_test {
namespace {

using engine::tween::Ease;

class TweenKillTest : public TweenFixture {
protected:
    Gauge& gauge = MakeGauge();
};

// The outcome expected from a kill after a quarter of a linear fade from 0 to 1.
struct KillCase {
    const char* name;
    bool complete;
    float alpha;
    int completions;
};

class TweenKillByHandleTest : public TweenKillTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKillByHandleTest, StopsWhereItIsOrJumpsToTheEnd) {
    const KillCase& kill = GetParam();
    int completions = 0;
    tween::Tween fade =
        tween::Fade(gauge, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    engine.Frame(0.25f);
    fade.Kill(kill.complete);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FLOAT_EQ(gauge.Alpha(), kill.alpha);
    EXPECT_EQ(completions, kill.completions);
    // Brings the total to 1.25 s, past the fade's normal end, to show that neither kind of kill
    // leaves it running.
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(gauge.Alpha(), kill.alpha);
    fade.Kill(true);  // a second kill of an ended tween does nothing
    EXPECT_EQ(completions, kill.completions);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenKillByHandleTest,
                         ::testing::Values(KillCase{"Kill", false, 0.25f, 0},
                                           KillCase{"Complete", true, 1.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenKillTest, CompletingBeforeTheFirstFrameReadsTheStartAndEndsAtTheEnd) {
    gauge.SetLevel(2.0f);
    int completions = 0;
    tween::Tween rise = tween::To(gauge, &Gauge::Level, &Gauge::SetLevel, 4.0f, 1.0f)
                            .SetLoops(2, engine::tween::LoopType::Incremental)
                            .SetDelay(5.0f)
                            .OnComplete([&] { ++completions; });
    // No frame has run, so the start has to be read during this call. The remaining delay is
    // skipped, and both loops finish with a single completion.
    rise.Kill(true);
    EXPECT_EQ(gauge.Level(), 6.0f);  // two loops of +2 from 2
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenKillTest, KillAllTakesEveryTweenOfItsTargetAndOwnerOnly) {
    Gauge& other = MakeGauge("other");
    std::vector<std::string> completed;
    tween::Fade(gauge, 1.0f, 1.0f).OnComplete([&] { completed.push_back("alpha"); });
    tween::To(gauge, &Gauge::Level, &Gauge::SetLevel, 1.0f, 1.0f).OnComplete([&] {
        completed.push_back("level");
    });
    tween::Fade(other, 1.0f, 1.0f).OnComplete([&] { completed.push_back("other"); });
    // Moves `other` but belongs to `gauge` (its callback is gauge's business).
    tween::To(other, &Gauge::Level, &Gauge::SetLevel, 1.0f, 1.0f).SetOwner(gauge).OnComplete([&] {
        completed.push_back("owned");
    });
    engine.Frame(0.25f);

    // Three of the four tweens are taken: two through their target and one through its owner.
    // Their completions run in the order the tweens were started.
    EXPECT_EQ(tween::KillAll(gauge, true), 3);
    EXPECT_EQ(completed, (std::vector<std::string>{"alpha", "level", "owned"}));
    EXPECT_EQ(gauge.Alpha(), 1.0f);
    EXPECT_EQ(gauge.Level(), 1.0f);
    EXPECT_EQ(other.Level(), 1.0f);
    EXPECT_EQ(tween::KillAll(gauge), 0);

    // The tween of the other target runs on untouched.
    const float otherAlpha = other.Alpha();
    EXPECT_GT(otherAlpha, 0.0f);
    EXPECT_LT(otherAlpha, 1.0f);
    // Only the fade of `other` is left. It is killed without completing, so `completed` stays at
    // three entries.
    EXPECT_EQ(tween::KillAll(other), 1);
    Frames(4, 0.25f);
    EXPECT_EQ(other.Alpha(), otherAlpha);
    EXPECT_EQ(completed.size(), 3u);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenKillTest, KillAllReachesTweensStartedInThisFrame) {
    tween::Tween fade = tween::Fade(gauge, 1.0f, 1.0f);
    EXPECT_EQ(tween::KillAll(gauge), 1);
    EXPECT_FALSE(fade.IsActive());
    engine.Frame(0.25f);
    // The fade was killed before its first step, so alpha never left 0.
    EXPECT_EQ(gauge.Alpha(), 0.0f);
}

class TweenLifetimeTest : public TweenFixture {};

TEST_F(TweenLifetimeTest, DestroyedTargetIsNeverTouchedAgain) {
    Gauge& gauge = MakeGauge();
    int updates = 0;
    int completions = 0;
    tween::Tween fade =
        tween::Fade(gauge, 1.0f, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    // Captures the gauge by reference, so a call after the destroy would write to freed memory.
    // The module has to drop the delay because the gauge is its owner.
    tween::Tween delayed = tween::DelayedCall(gauge, 1.0f, [&gauge] { gauge.SetLevel(1.0f); });
    engine.Frame(0.25f);
    EXPECT_EQ(updates, 1);

    engine.GetWorld().Destroy(gauge.GetGameObject());
    engine.Frame(0.25f);  // the destroy happens at the end of this frame, after the tween phase
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(delayed.IsActive());

    // Writing to the freed gauge would be reported by the sanitizer.
    fade.Kill(true);
    // Completing through a handle whose tween is gone must not run the callback, and nor must the
    // completing kill of the fade above.
    delayed.Kill(true);
    Frames(8, 0.25f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenLifetimeTest, BareGetterAndSetterDieWithTheTargetTheyAreGiven) {
    Gauge& gauge = MakeGauge();
    Gauge* const raw = &gauge;
    // The two lambdas hide the object from the module. SetTarget is what ties the tween to the
    // gauge's lifetime.
    tween::Tween level =
        tween::To([raw] { return raw->Level(); }, [raw](float value) { raw->SetLevel(value); }, 1.0f, 1.0f)
            .SetTarget(gauge);
    engine.Frame(0.25f);
    engine.GetWorld().Destroy(gauge.GetGameObject());
    Frames(6, 0.25f);  // a write through `raw` now would be a use-after-free
    EXPECT_FALSE(level.IsActive());
}

TEST_F(TweenLifetimeTest, TargetDestroyedByAnEarlierTweenInTheSameFrameIsLeftAlone) {
    Gauge& first = MakeGauge("first");
    Gauge& second = MakeGauge("second");
    int secondUpdates = 0;
    // A handle tests false once its object is destroyed, so the callback below destroys `second`
    // once and then leaves it alone.
    engine::Handle<Gauge> doomed(second);
    // Started first and so stepped first. With the default ease-out, alpha is 0.4375 after one
    // frame and 0.75 after two, so the destroy falls in the second frame, just before `second`
    // would have been stepped.
    tween::Fade(first, 1.0f, 1.0f).OnUpdate([&] {
        if (first.Alpha() >= 0.5f && doomed)
            engine.GetWorld().DestroyImmediate(doomed->GetGameObject());
    });
    tween::Fade(second, 1.0f, 1.0f).OnUpdate([&] { ++secondUpdates; });
    engine.Frame(0.25f);
    EXPECT_EQ(secondUpdates, 1);
    Frames(4, 0.25f);  // second is freed in the middle of the tween phase
    EXPECT_EQ(secondUpdates, 1);
    EXPECT_EQ(first.Alpha(), 1.0f);
}

TEST_F(TweenLifetimeTest, DestroyedOwnerDropsTheTweenOfAnotherTarget) {
    Gauge& moved = MakeGauge("moved");
    Gauge& owner = MakeGauge("owner");
    // The completion writes to the owner, so the tween must go with the owner even though its
    // target is still alive.
    tween::Tween fade =
        tween::Fade(moved, 1.0f, 1.0f).SetEase(Ease::Linear).SetOwner(owner).OnComplete([&owner] {
            owner.SetLevel(1.0f);
        });
    engine.Frame(0.25f);
    engine.GetWorld().Destroy(owner.GetGameObject());
    Frames(6, 0.25f);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FLOAT_EQ(moved.Alpha(), 0.5f);  // moved on once more in the destroying frame, then stopped
}

// Switching off the object and the component does not pause the tween: four frames of 0.25 s still
// complete it.
TEST_F(TweenLifetimeTest, InactiveTargetKeepsTweening) {
    Gauge& gauge = MakeGauge();
    int completions = 0;
    tween::Fade(gauge, 1.0f, 1.0f).OnComplete([&] { ++completions; });
    gauge.GetGameObject().SetActive(false);
    gauge.SetEnabled(false);
    Frames(4, 0.25f);
    EXPECT_EQ(gauge.Alpha(), 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenLifetimeTest, ModuleGoneLeavesNoDanglingService) {
    {
        // Registers itself in place of the fixture's module. When it is destroyed the service
        // becomes empty; the earlier module is not put back.
        tween::TweenModule second(engine);
        EXPECT_EQ(engine.Service<tween::TweenModule>(), &second);
    }
    EXPECT_EQ(engine.Service<tween::TweenModule>(), nullptr);
    engine.Frame(0.25f);  // and the frame no longer calls it
}

// Uses a plain TEST because the fixture would create the module whose absence is tested here.
TEST(TweenWithoutModuleTest, CallsLogAnErrorAndReturnAnEmptyHandle) {
    engine::Engine engine;
    std::vector<std::string> errors;
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error)
            errors.emplace_back(line);
    });
    engine::Log::SetConsoleEnabled(false);
    Gauge& gauge = engine.GetWorld().CreateObject("gauge").AddComponent<Gauge>();
    // Fade returns an empty handle, and the chained calls on it do nothing. The whole chain logs
    // one error, not one per call.
    tween::Tween fade = tween::Fade(gauge, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([] {});
    engine::Log::SetConsoleEnabled(true);
    // The sink holds a reference to the local `errors`, so it must be removed before the test
    // ends.
    engine::Log::RemoveSink(sink);

    EXPECT_FALSE(fade.IsActive());
    fade.Kill(true);
    EXPECT_EQ(gauge.Alpha(), 0.0f);
    // Runs after the sink is gone, so the count of one error below covers only the Fade chain.
    EXPECT_EQ(tween::KillAll(gauge), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no TweenModule"), std::string::npos);
}

}  // namespace
}  // namespace tween_test
