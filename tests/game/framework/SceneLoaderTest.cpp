/*
 * Runs SceneLoader against a few named scenes and checks in which frame its callback comes and
 * which scene is active then. Each test starts with MainMenu loaded, starts a load, steps frames
 * and reads the result, in most cases from what the callback made by Note recorded.
 */
#include <optional>

#include <gtest/gtest.h>

#include "game/framework/scenes/SceneLoader.h"
#include "support/LogCapture.h"
#include "tests/game/framework/SceneFixture.h"

namespace framework_test {
namespace {

using engine::LoadSceneMode;
using Quorvane::Stable::SceneManagement::SceneLoader;

class SceneLoaderTest : public SceneFixture {
protected:
    SceneLoaderTest() : SceneFixture({"MainMenu", "Active_Level", "Outside"}) {
        LoadNow("MainMenu", LoadSceneMode::Single);
    }

    // Notes the frame of the callback (counted from the frame of the Load call) and what was loaded then.
    std::function<void()> Note() {
        // Taken while the arguments of Load are evaluated, so 0 later means inside the call and 1
        // means the next frame.
        const std::int64_t start = Now();
        return [this, start] {
            ++calls;
            calledInFrame = Now() - start;
            activeAtCall = Active();
        };
    }

    SceneLoader loader{runner};
    int calls = 0;
    std::optional<std::int64_t> calledInFrame;
    std::string activeAtCall;
};

TEST_F(SceneLoaderTest, LoadOfTheActiveSceneCallsBackInsideTheCallAndLoadsNothing) {
    // The address is kept because a reloaded scene would have the same name.
    const engine::Scene* menu = &engine.Scenes().GetActiveScene();
    // The fixture's own load of MainMenu is already in the list and would fail the emptiness check
    // below.
    source.built.clear();
    loader.Load("MainMenu", Note(), LoadSceneMode::Single);

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledInFrame, 0);
    Frames(3, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(source.built.empty());
    EXPECT_EQ(&engine.Scenes().GetActiveScene(), menu) << "the scene is the one that was there";
}

TEST_F(SceneLoaderTest, ASingleLoadCallsBackInTheFrameTheSceneIsThereAndTheOthersAreGone) {
    loader.Load("Active_Level", Note(), LoadSceneMode::Single);
    EXPECT_EQ(calls, 0);
    // One frame is enough for the load; the further ones would reveal a second callback.
    Frames(3, 0.1f);

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledInFrame, 1);
    EXPECT_EQ(activeAtCall, "Active_Level");
    EXPECT_FALSE(IsLoaded("MainMenu"));
}

TEST_F(SceneLoaderTest, AnAdditiveLoadKeepsTheActiveScene) {
    loader.Load("Outside", Note(), LoadSceneMode::Additive);
    Frames(2, 0.1f);

    EXPECT_EQ(calledInFrame, 1);
    EXPECT_EQ(activeAtCall, "MainMenu");
    EXPECT_TRUE(IsLoaded("Outside"));
}

TEST_F(SceneLoaderTest, NoCallbackIsFine) {
    loader.Load("Active_Level");
    Frames(2, 0.1f);
    EXPECT_EQ(Active(), "Active_Level");
}

TEST_F(SceneLoaderTest, ASceneThatCannotBeBuiltNeverCallsBack) {
    const test_support::LogCapture log;
    loader.Load("Nowhere", Note(), LoadSceneMode::Single);
    Frames(3, 0.1f);

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_EQ(log.Errors().size(), 1u) << "the engine reports it; the loader adds nothing";
}

}  // namespace
}  // namespace framework_test
