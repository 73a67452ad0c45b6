/*
 * Pins down the order of phases within one engine frame and the number of physics steps a frame
 * runs. Components, the engine module and the scene event write to one shared log, and a test
 * compares the lines it takes after a frame with the expected sequence. Hooks on the recorders and
 * the module create or destroy objects from inside a given phase, which shows when newcomers get
 * OnStart and when a destroy takes effect. The parameterised cases feed pairs of time scale and
 * frame time and count the steps that result.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/FakeSceneSource.h"
#include "tests/engine/core/Recording.h"

namespace core_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Logs before it waits, so the first line appears inside StartCoroutine and one more follows in
// the routine phase of each frame. The text is taken by value because the suspended routine needs
// its own copy; the log is a reference and has to outlive the routine.
engine::Routine LogEachFrame(Lines& log, std::string line) {
    while (true) {
        log.push_back(line);
        co_await engine::NextFrame();
    }
}

// The module is a member of this class while the engine belongs to the base, so the module is
// destroyed first. The destructor therefore takes it out of the engine while both still exist.
class FrameOrderTest : public CoreTest {
protected:
    FrameOrderTest() { engine.AddModule(module); }
    ~FrameOrderTest() override { engine.RemoveModule(module); }

    RecordingModule module{log};
};

TEST_F(FrameOrderTest, PhasesRunInTheirFixedOrder) {
    FakeSceneSource source(log);
    source.scenes["Level"] = {"level"};
    engine.Scenes().SetSource(&source);
    engine.Scenes().SceneLoaded.Subscribe(
        [&](engine::Scene&, engine::LoadSceneMode) { log.push_back("scenes:SceneLoaded"); });
    Recorder& a = MakeRecorded("a");
    a.StartCoroutine(LogEachFrame(log, "a:routine"));
    // Destroying in OnLateUpdate shows that the destroy is deferred: the module still renders
    // before a gets OnDisable and OnDestroy.
    a.hooks["OnLateUpdate"] = [&] { world.Destroy(a.GetGameObject()); };
    // This is only a request. The Take below sees nothing of the level, which is built at the
    // start of the next frame. Additive loading leaves a in place.
    engine.Scenes().LoadSceneAsync("Level", engine::LoadSceneMode::Additive);
    EXPECT_THAT(Take(), ElementsAre("a:OnCreate", "a:OnEnable", "a:routine"));

    Frame(0.02f);                         // exactly one physics step
    EXPECT_THAT(Take(), ElementsAreArray({// the scene requested in the previous frame
                                          "level:OnCreate", "level:OnEnable", "scenes:SceneLoaded",
                                          // starts
                                          "a:OnStart", "level:OnStart",
                                          // input
                                          "module:OnInput",
                                          // a physics step: components, then the simulation
                                          "a:OnFixedUpdate", "level:OnFixedUpdate", "module:OnPhysicsStep",
                                          // each frame
                                          "a:OnUpdate", "level:OnUpdate",
                                          // routines
                                          "a:routine",
                                          // tweens
                                          "module:OnTweens",
                                          // after each frame
                                          "a:OnLateUpdate", "level:OnLateUpdate",
                                          // render
                                          "module:OnRender",
                                          // deferred destroys
                                          "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(FrameOrderTest, ComponentEnabledDuringInputStartsBeforeItsFirstUpdate) {
    // With no scaled time passing, the 0.02 seconds below run no physics step, so the expected log
    // holds no OnFixedUpdate.
    engine.Time().SetTimeScale(0.0f);
    bool made = false;
    module.onInput = [&] {
        // The exchange returns the old value and stores true, so the object is made in the first
        // call and not again in later ones.
        if (!std::exchange(made, true))
            MakeRecorded("input");
    };

    Frame(0.02f);
    EXPECT_THAT(Take(),
                ElementsAre("module:OnInput", "input:OnCreate", "input:OnEnable", "input:OnStart",
                            "input:OnUpdate", "module:OnTweens", "input:OnLateUpdate", "module:OnRender"));
}

// Whatever becomes enabled in one physics step starts before the next step calls it.
TEST_F(FrameOrderTest, ComponentEnabledBeforeAPhysicsStepStartsBeforeItsFirstPhysicsStep) {
    bool madeInInput = false;
    module.onInput = [&] {
        if (!std::exchange(madeInInput, true))
            MakeRecorded("input");
    };
    Recorder& a = MakeRecorded("a");
    bool madeInStep = false;
    a.hooks["OnFixedUpdate"] = [&] {
        if (!std::exchange(madeInStep, true))
            MakeRecorded("stepped");
    };
    Take();

    // At a fixed step of 0.02 this gives two steps. The object made during input exists before
    // both and gets two OnFixedUpdate calls; the one made inside the first step gets OnStart and
    // then the second step only.
    Frame(0.04f);  // two physics steps
    const Lines lines = Take();
    EXPECT_THAT(Only(lines, "input:"),
                ElementsAre("input:OnCreate", "input:OnEnable", "input:OnStart", "input:OnFixedUpdate",
                            "input:OnFixedUpdate", "input:OnUpdate", "input:OnLateUpdate"));
    EXPECT_THAT(Only(lines, "stepped:"),
                ElementsAre("stepped:OnCreate", "stepped:OnEnable", "stepped:OnStart",
                            "stepped:OnFixedUpdate", "stepped:OnUpdate", "stepped:OnLateUpdate"));
}

// Physics steps come from scaled time at the fixed step.
struct StepCase {
    const char* name;
    std::vector<std::pair<float, float>> frames;  // time scale, real frame time
    int steps;
};

class PhysicsStepTest : public FrameOrderTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsStepTest, StepsAccumulateFromScaledTime) {
    MakeRecorded("body");
    for (const auto& [scale, seconds] : GetParam().frames) {
        // Set before the frame it belongs to, so each pair describes one frame completely.
        engine.Time().SetTimeScale(scale);
        Frame(seconds);
    }
    const Lines lines = Take();
    // The module gets one call per step, which makes its lines the step count. The body must have
    // been called equally often.
    const Lines steps = Only(lines, "module:OnPhysicsStep");
    EXPECT_EQ(static_cast<int>(steps.size()), GetParam().steps);
    EXPECT_EQ(Only(lines, "body:OnFixedUpdate").size(), steps.size());
}

// Steps follow the running sum of scale times seconds, divided by 0.02. Two frames of 0.01 make
// one step, and 0.5 * 0.04 twice makes 0.04, so two. A paused second adds 0, so the 0.02 after it
// yields one step, not a burst. One full second would be 50 steps, but the engine's limit per
// frame is what is expected.
INSTANTIATE_TEST_SUITE_P(
    FrameOrder, PhysicsStepTest,
    ::testing::Values(StepCase{"OnePerFixedStep", {{1.0f, 0.02f}, {1.0f, 0.02f}, {1.0f, 0.02f}}, 3},
                      StepCase{"TwoInADoubleFrame", {{1.0f, 0.04f}}, 2},
                      StepCase{"ShortFramesAccumulate", {{1.0f, 0.01f}, {1.0f, 0.01f}}, 1},
                      StepCase{"HalfTimeScaleHalvesThem", {{0.5f, 0.04f}, {0.5f, 0.04f}}, 2},
                      StepCase{"NoneAtTimeScaleZero", {{0.0f, 0.04f}, {0.0f, 1.0f}}, 0},
                      StepCase{"NothingBanksUpWhilePaused", {{0.0f, 1.0f}, {1.0f, 0.02f}}, 1},
                      StepCase{
                          "ALongFrameIsCapped", {{1.0f, 1.0f}}, engine::Engine::kMaxPhysicsStepsPerFrame}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace core_test
