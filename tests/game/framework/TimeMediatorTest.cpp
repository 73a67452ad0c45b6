/*
 * Calls TimeMediator's static pause and scale functions and checks their effect on the engine's
 * time and on the listeners of OnScaleChanged. The table cases run a list of calls and then one
 * frame, while the other tests look at the order of setting and announcing, and at the life of the
 * default runner.
 */
#include <functional>
#include <ostream>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/framework/tools/TimeMediator.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace framework_test {
namespace {

using Quorvane::Tools::TimeMediator;
using ::testing::ElementsAreArray;
using ::testing::FloatEq;

struct PauseCase {
    const char* name;
    std::vector<std::function<void()>> calls;
    // The scale expected after the last of the calls.
    float timeScale;
};

void PrintTo(const PauseCase& pause, std::ostream* out) {
    *out << pause.name;
}

class TimeMediatorTest : public FrameworkFixture, public ::testing::WithParamInterface<PauseCase> {
protected:
    void SetUp() override {
        _changed =
            TimeMediator::OnScaleChanged.Subscribe([this](float scale) { announced.push_back(scale); });
    }
    // The event belongs to the class, not to the mediator object, so a callback left in it would
    // reach into a fixture that is gone.
    void TearDown() override { TimeMediator::OnScaleChanged.Unsubscribe(_changed); }

    TimeMediator mediator{runner};
    std::vector<float> announced;

private:
    engine::Event<float>::Token _changed = 0;
};

TEST_P(TimeMediatorTest, TheLastCallWinsForPausesAreNotCounted) {
    const PauseCase& pause = GetParam();
    for (const auto& call : pause.calls)
        call();
    // DeltaTime belongs to a frame, so one has to run before it can show the new scale: 0.25 s
    // gives 0 while paused and 0.25 at scale 1.
    engine.Frame(0.25f);

    EXPECT_THAT(TimeMediator::GetTimeScale(), FloatEq(pause.timeScale));
    EXPECT_THAT(engine.Time().DeltaTime(), FloatEq(0.25f * pause.timeScale));
    // Repeats count as well: in PausePauseUnpause the second Pause sets 0 again, and still three
    // values are announced.
    EXPECT_EQ(announced.size(), pause.calls.size()) << "every call announces the scale it set";
}

const auto Pause = [] { TimeMediator::Pause(); };
const auto Unpause = [] { TimeMediator::Unpause(); };

INSTANTIATE_TEST_SUITE_P(Calls, TimeMediatorTest,
                         ::testing::Values(PauseCase{"Pause", {Pause}, 0.0f},
                                           PauseCase{"PausePauseUnpause", {Pause, Pause, Unpause}, 1.0f},
                                           PauseCase{"UnpauseThenPause", {Unpause, Pause}, 0.0f},
                                           PauseCase{"UnpauseAlone", {Unpause}, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeMediatorTest, AnnouncesEachNewScaleAfterTheEngineHasIt) {
    std::vector<float> seenByEngine;
    const auto token = TimeMediator::OnScaleChanged.Subscribe(
        [&](float) { seenByEngine.push_back(engine.Time().TimeScale()); });
    TimeMediator::Pause();
    TimeMediator::SetTimeScale(1.0f);
    // The callback holds a reference to the local vector, so it must be removed before the test
    // returns.
    TimeMediator::OnScaleChanged.Unsubscribe(token);

    EXPECT_THAT(announced, ElementsAreArray({0.0f, 1.0f}));
    EXPECT_THAT(seenByEngine, ElementsAreArray({0.0f, 1.0f}));
}

TEST_F(TimeMediatorTest, ItsRunnerIsTheDefaultHostUntilTheRunnerIsGone) {
    EXPECT_EQ(TimeMediator::CoroutineRunner.Get(), &runner);
    world.DestroyImmediate(runnerObject);
    // The static reference turns null once the runner is destroyed and does not keep the old
    // address, so users can test for it.
    EXPECT_EQ(TimeMediator::CoroutineRunner.Get(), nullptr);
}

}  // namespace
}  // namespace framework_test
