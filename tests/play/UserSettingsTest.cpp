#include <cmath>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/render/RenderSettings.h"
#include "game/framework/settings/SettingsService.h"
#include "game/framework/tools/TimeMediator.h"
#include "game/player/input/InputService.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "tests/play/PlaySupport.h"

// The user's settings in the whole game: applied at start-up, the quality when a level
// starts, the adaptive render scale while it runs, and everything kept across runs of the program.
namespace play_test {
namespace {

using engine::platform::PreferenceStore;
using engine::render::CameraClearFlags;
using Quorvane::Settings::SettingsService;
using test_support::GameHarness;

engine::render::RenderPipelineSettings& Pipeline(GameHarness& game) {
    return *game.Engine().Service<engine::render::RenderPipelineSettings>();
}
PreferenceStore& Preferences(GameHarness& game) {
    return *game.Engine().Service<PreferenceStore>();
}
const engine::audio::AudioMixer& Mixer(GameHarness& game) {
    return *game.Engine().GetWorld().FindObjectOfType<engine::audio::AudioMixer>();
}

// The run's options with its data kept in `folder`, as the program run twice on one machine.
std::function<void(Latchkey::Options&)> InFolder(const test_support::TempFolder& folder) {
    return [&folder](Latchkey::Options& options) { options.dataDir = folder.Path().string(); };
}

// The vibration switch is process-wide: put back for the tests that follow.
class UserSettingsTest : public ::testing::Test {
protected:
    ~UserSettingsTest() override { engine::platform::Haptics::SetEnabled(true); }
};

TEST_F(UserSettingsTest, TheStoredQualityIsAppliedWhenTheLevelStarts) {
    struct Case {
        int stored;
        int level;
    };
    for (const Case test : {Case{0, 0}, Case{2, 2}, Case{5, 0}}) {
        SCOPED_TRACE(test.stored);
        GameHarness game;
        Preferences(game).SetInt("QualityLevel", test.stored);
        ASSERT_TRUE(game.StartToMainMenu());
        const auto& quality = *game.Engine().Service<engine::render::QualitySettings>();
        EXPECT_EQ(quality.Level(), 1) << "the main menu runs at the project's own level";

        ASSERT_TRUE(StartLevel(game));
        EXPECT_EQ(quality.Level(), test.level);
        EXPECT_EQ(Preferences(game).GetInt("QualityLevel", -1), test.level);
        const engine::render::Camera* camera = engine::render::Camera::Main();
        ASSERT_NE(camera, nullptr);
        const bool low = test.level == 0;
        EXPECT_EQ(camera->farClipPlane, low ? 25.0f : 250.0f);
        EXPECT_EQ(camera->clearFlags, low ? CameraClearFlags::SolidColor : CameraClearFlags::Skybox);
        EXPECT_EQ(game.Engine().Service<engine::render::RenderSettings>()->fog, !low);
    }
}

TEST_F(UserSettingsTest, TheRenderScaleFollowsTheFrameRateWhileALevelRuns) {
    GameHarness game;
    ASSERT_TRUE(game.StartToMainMenu());
    SettingsService& settings = game.Resolve<SettingsService>();
    EXPECT_FALSE(settings.DynamicDPIRunning()) << "not in the main menu";
    Pipeline(game).SetRenderScale(0.9f);  // whatever the pipeline holds before the level

    ASSERT_TRUE(StartLevel(game));
    ASSERT_TRUE(CloseWindows(game));
    ASSERT_TRUE(settings.DynamicDPIRunning());
    EXPECT_EQ(settings.GetDynamicDPI().DefaultRenderScale(), 0.9f)
        << "the restart by the quality step kept it";
    const float before = Pipeline(game).RenderScale();

    // Two seconds at 30 frames a second: four slow intervals, four steps down.
    game.Frames(60, 1.0f / 30.0f);
    EXPECT_NEAR(settings.GetDynamicDPI().CurrentFPS(), 30.0f, 0.01f);
    EXPECT_NEAR(Pipeline(game).RenderScale(), before - 4 * 0.02f, 0.021f);
    const float slowed = Pipeline(game).RenderScale();
    EXPECT_LT(slowed, before);

    // Paused, the intervals stand still; frames come fast meanwhile and change nothing.
    Quorvane::Tools::TimeMediator::Pause();
    game.Frames(120, 1.0f / 120.0f);
    EXPECT_EQ(Pipeline(game).RenderScale(), slowed);
    Quorvane::Tools::TimeMediator::Unpause();

    // Fast frames take it back up.
    game.Frames(120, 1.0f / 120.0f);
    EXPECT_GT(Pipeline(game).RenderScale(), slowed);

    ASSERT_TRUE(ExitToMainMenu(game));
    EXPECT_FALSE(settings.DynamicDPIRunning());
    EXPECT_EQ(Pipeline(game).RenderScale(), 0.9f) << "put back as the level was left";
}

// Two lifetimes of the program on one data folder: the first changes every setting as the settings
// window does, the second finds them all.
TEST_F(UserSettingsTest, EverySettingSurvivesARestartOfTheProgram) {
    const test_support::TempFolder data;
    {
        GameHarness first({}, {}, InFolder(data));
        ASSERT_TRUE(first.StartToMainMenu());
        SettingsService& settings = first.Resolve<SettingsService>();
        settings.OnChangedMusicVolume(0.25f);
        settings.OnChangedSoundVolume(0.1f);
        settings.OnChangedSensitivity(2.26f);
        settings.OnChangedQualityLevel(0.0f);
        settings.EnableHaptic(false);
        settings.EnableDebugMonitor(false);
        settings.SendAnalyticsSensitivity();
    }
    engine::platform::Haptics::SetEnabled(true);

    ListeningAnalytics analytics;
    GameHarness second({}, {}, InFolder(data));
    ASSERT_TRUE(second.StartToMainMenu());
    const SettingsService& settings = second.Resolve<SettingsService>();
    EXPECT_EQ(settings.SettingsData().MusicVolume, 0.25f);
    EXPECT_EQ(settings.SettingsData().SfxVolume, 0.1f);
    EXPECT_EQ(settings.SettingsData().Sensitivity, 2.3f);
    EXPECT_EQ(settings.SettingsData().QualityLevel, 0);
    EXPECT_FALSE(settings.SettingsData().HapticEnabled);
    EXPECT_FALSE(settings.SettingsData().DebugEnabled);
    EXPECT_FALSE(engine::platform::Haptics::Enabled());
    EXPECT_NEAR(*Mixer(second).GetFloat("MusicVolume"), -12.0412f, 1e-3f);
    EXPECT_NEAR(*Mixer(second).GetFloat("SfxVolume"), -20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(second.Resolve<Quorvane::Input::InputService>().Sensitivity(), 2.3f);

    ASSERT_TRUE(StartLevel(second));
    EXPECT_EQ(second.Engine().Service<engine::render::QualitySettings>()->Level(), 0);
    ASSERT_NE(engine::render::Camera::Main(), nullptr);
    EXPECT_EQ(engine::render::Camera::Main()->farClipPlane, 25.0f);
    second.Resolve<SettingsService>().SendAnalyticsSensitivity();
    EXPECT_THAT(analytics->events, ::testing::Not(::testing::Contains("Sensitivity = 2.3;")))
        << "reported by the first run already";
}

// The game program itself, run twice on one data folder: the first run stores the defaults; the
// settings window's writes go into the store between the runs; the second run reads them and
// writes back what it applied.
TEST_F(UserSettingsTest, TheProgramReadsInItsSecondRunWhatWasStoredAfterItsFirst) {
    const test_support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const std::string arguments =
        "--headless --start-level --frame-time 0.05 --frames 60 --data-dir '" + data.string() + "'";
    const test_support::ProgramRun first =
        test_support::RunProgram(LATCHKEY_PROGRAM, arguments, folder.Path());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    {
        PreferenceStore stored(data / PreferenceStore::kFileName);
        EXPECT_EQ(stored.GetFloat("MusicVolume", -1.0f), 0.5f);
        EXPECT_EQ(stored.GetFloat("SfxVolume", -1.0f), 1.0f);
        EXPECT_EQ(stored.GetFloat("Sensitivity", -1.0f), 1.0f);
        EXPECT_EQ(stored.GetInt("HapticEnabled", -1), 1);
        EXPECT_EQ(stored.GetInt("DebugEnabled", -1), 1);
        EXPECT_EQ(stored.GetInt("QualityLevel", -1), 1) << "applied as the level started";

        stored.SetFloat("MusicVolume", 0.25f);
        stored.SetFloat("SfxVolume", 0.75f);
        stored.SetFloat("Sensitivity", 1.04f);
        stored.SetInt("HapticEnabled", 2);
        stored.SetInt("DebugEnabled", 0);
        stored.SetInt("QualityLevel", 7);
    }

    const test_support::ProgramRun second =
        test_support::RunProgram(LATCHKEY_PROGRAM, arguments, folder.Path());
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const PreferenceStore stored(data / PreferenceStore::kFileName);
    EXPECT_EQ(stored.GetFloat("MusicVolume", -1.0f), 0.25f);
    EXPECT_EQ(stored.GetFloat("SfxVolume", -1.0f), 0.75f);
    EXPECT_EQ(stored.GetFloat("Sensitivity", -1.0f), 1.0f) << "1.04 read, rounded and written back";
    EXPECT_EQ(stored.GetInt("HapticEnabled", -1), 0) << "2 read as off";
    EXPECT_EQ(stored.GetInt("DebugEnabled", -1), 0);
    EXPECT_EQ(stored.GetInt("QualityLevel", -1), 0) << "7 is past the last level";
    EXPECT_THAT(second.output, ::testing::Not(::testing::HasSubstr("error")));
}

}  // namespace
}  // namespace play_test
