/*
 * Checks how a level's environment reacts to the difficulty mode and to enemy chases. The mode is
 * read when the level is built and decides the ambient colours and the level light. Chases arrive
 * as a boolean on a static event, which fades the ambience volume between 0 and 1, and the tests
 * step game time to sample it along the way.
 */
#include <gtest/gtest.h>

#include "game/enemies/states/EnemyChaseState.h"
#include "tests/game/level/LevelLoopFixture.h"

namespace level_test {
namespace {

using Enemies::EnemyStates::EnemyChaseState;

class EnvironmentCustomizerTest : public LevelLoopFixture {
protected:
    // The mode has to be set before BuildLevel, since the level takes its colours and light from
    // it while starting; the frame lets that start run.
    void Start(bool darkMode = false) {
        difficultyProvider->SetDarkMode(darkMode);
        BuildLevel();
        Frames(1);
    }
    float Volume() const { return Ambience().Volume(); }
};

TEST_F(EnvironmentCustomizerTest, TheModeSetsTheAmbientColoursAndTheLevelLight) {
    struct Case {
        bool darkMode;
        glm::vec4 sky, equator, ground;
        bool lightOn;
    };
    const glm::vec4 dark(0.05f, 0.05f, 0.05f, 1.0f);
    const Case cases[] = {
        {true, dark, dark, dark, false},
        {false, {0.9f, 0.9f, 0.9f, 1.0f}, {0.2f, 0.2f, 0.2f, 1.0f}, {0.49f, 0.49f, 0.49f, 1.0f}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.darkMode ? "dark" : "normal");
        // Grey 0.5 matches neither mode, so a colour left over from the previous case cannot pass
        // for one that was set.
        renderSettings.ambientSkyColor = renderSettings.ambientEquatorColor =
            renderSettings.ambientGroundColor = glm::vec4(0.5f);
        Start(test.darkMode);

        EXPECT_EQ(renderSettings.ambientSkyColor, test.sky);
        EXPECT_EQ(renderSettings.ambientEquatorColor, test.equator);
        EXPECT_EQ(renderSettings.ambientGroundColor, test.ground);
        EXPECT_EQ(Named("Environment/LevelLight").ActiveSelf(), test.lightOn);
        // The old level must be gone before the next case builds its own, or Named could find the
        // wrong light.
        world.Destroy(*level);
        Frames(1);
    }
}

TEST_F(EnvironmentCustomizerTest, TheAmbienceLoopsFromTheStartInSilence) {
    Start();
    EXPECT_TRUE(Ambience().IsPlaying());
    EXPECT_TRUE(Ambience().Loop());
    EXPECT_EQ(Volume(), 0.0f);
}

TEST_F(EnvironmentCustomizerTest, AChaseBringsTheAmbienceInOverTwoSecondsAndItsEndTakesItOutOverFive) {
    Start();
    EnemyChaseState::ChasingChangedEvent.Raise(true);
    Seconds(1.0f);
    // One second of two is t = 0.5, and 1 - (1 - 0.5)^2 = 0.75; a linear fade would give 0.5.
    EXPECT_NEAR(Volume(), 0.75f, 0.03f) << "half way on an ease-out curve";
    Seconds(1.05f);
    EXPECT_EQ(Volume(), 1.0f);

    EnemyChaseState::ChasingChangedEvent.Raise(false);
    Seconds(4.5f);
    EXPECT_GT(Volume(), 0.0f);
    Seconds(0.55f);
    EXPECT_EQ(Volume(), 0.0f);
}

TEST_F(EnvironmentCustomizerTest, TheLastChaseEventWins) {
    Start();
    EnemyChaseState::ChasingChangedEvent.Raise(true);
    Seconds(1.0f);
    EnemyChaseState::ChasingChangedEvent.Raise(true);   // a second pursuer: no count is kept
    EnemyChaseState::ChasingChangedEvent.Raise(false);  // one stops: silence, though the other chases
    Seconds(5.05f);
    EXPECT_EQ(Volume(), 0.0f);
}

TEST_F(EnvironmentCustomizerTest, ChaseFadesStandStillWhileGameTimeIsPausedButTheFadeOutRuns) {
    Start();
    EnemyChaseState::ChasingChangedEvent.Raise(true);
    Seconds(1.0f);
    engine.Time().SetTimeScale(0.0f);
    const float paused = Volume();
    Seconds(3.0f);
    EXPECT_EQ(Volume(), paused);

    environment->DangerAmbientFadeOut(2.0f);
    // The time scale is still 0 here, so this fade can only finish by running on unscaled time.
    Seconds(2.05f);
    EXPECT_EQ(Volume(), 0.0f);
    engine.Time().SetTimeScale(1.0f);
    Seconds(2.0f);
    EXPECT_EQ(Volume(), 0.0f) << "the chase fade was stopped, not resumed";
}

TEST_F(EnvironmentCustomizerTest, ADisabledEnvironmentHearsNoChase) {
    Start();
    environment->SetEnabled(false);
    EnemyChaseState::ChasingChangedEvent.Raise(true);
    Seconds(2.5f);
    EXPECT_EQ(Volume(), 0.0f);
    // The event is static and outlives the level, so disabling has to unsubscribe, not merely
    // ignore the call.
    EXPECT_FALSE(EnemyChaseState::ChasingChangedEvent.HasListeners());
}

}  // namespace
}  // namespace level_test
