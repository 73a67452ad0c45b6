/*
 * Checks the start of the game from the filling of the project container to the main menu and the
 * first levels. One group of tests looks at the container: that it is filled once, that an
 * interface and its class lead to one object, and that static data comes before the first game
 * state. The other follows the bootstrap state frame by frame and checks the update check, the
 * stored settings and the frame rate. The log serves as the clock in several of them, which is why
 * a listener is created before the game whose first lines it must catch.
 */
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/platform/PreferenceStore.h"
#include "game/framework/assets/ResourcesAssetProvider.h"
#include "game/framework/logging/LoggingService.h"
#include "game/framework/states/BootstrapState.h"
#include "game/framework/states/LoadMainMenuState.h"
#include "game/framework/staticdata/StaticDataService.h"
#include "game/framework/tools/TimeMediator.h"
#include "game/level/progress/LevelProgressService.h"
#include "game/persistence/PersistentProgressService.h"
#include "game/ui/services/WindowService.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using namespace Quorvane;
using Infrastructure::GameStateMachine;
using Infrastructure::States::BootstrapState;
using Infrastructure::States::LoadMainMenuState;
using test_support::GameHarness;

constexpr const char* kBound = "GlobalInstaller - All Service are Binded";

// Goes through the menu, a level and back, so that a container filled again on a later scene load
// would log the line a second time.
TEST(ProjectContainerTest, IsFilledOnceBeforeTheFirstSceneHasLoaded) {
    GameHarness game;
    ASSERT_TRUE(game.StartToMainMenu());
    ASSERT_TRUE(StartLevel(game));
    ASSERT_TRUE(ExitToMainMenu(game));

    EXPECT_EQ(game.Log().Count(kBound), 1);
    EXPECT_LT(game.Log().IndexOf(kBound), game.Log().IndexOf("scene loaded: Bootstrap"));
    // The message after the check is evaluated only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(game.Log().Errors().empty()) << game.Log().Errors().front();
}

// The object behind an interface, whatever its static type.
template <class T>
const void* Object(GameHarness& game) {
    // A dynamic_cast to void yields the address of the complete object. Without it, an interface
    // that is not the first base could give a different address for the same object, and the
    // comparison would fail wrongly. T has to be polymorphic.
    return dynamic_cast<const void*>(&game.Resolve<T>());
}

// Holds functions and not pointers, because the table is built when the tests are registered,
// before any game exists. Each test calls them with its own harness.
struct Exposure {
    const char* name;
    std::function<const void*(GameHarness&)> asInterface;
    std::function<const void*(GameHarness&)> asClass;
};

// googletest finds this by its name and argument type and prints the row's name in place of its
// raw bytes.
void PrintTo(const Exposure& exposure, std::ostream* out) {
    *out << exposure.name;
}

class ProjectContainerExposureTest : public ::testing::TestWithParam<Exposure> {};

TEST_P(ProjectContainerExposureTest, TheInterfaceLeadsToTheClassesOneInstance) {
    GameHarness game;
    // The container is filled before the Bootstrap scene has loaded, so one frame is enough to
    // resolve from it.
    game.Frames(1);
    EXPECT_EQ(GetParam().asInterface(game), GetParam().asClass(game));
}

// Each row pairs an interface with its class, and its name becomes the end of the test's name, so
// it must be unique and made of letters, digits or underscores. The logger has no row because its
// class is not bound.
INSTANTIATE_TEST_SUITE_P(
    Bindings, ProjectContainerExposureTest,
    ::testing::Values(
        Exposure{"Assets", Object<Stable::AssetManagement::IAssets>,
                 Object<Stable::AssetManagement::ResourcesAssetProvider>},
        Exposure{"PersistentProgress", Object<PersistentProgress::IPersistentProgressService>,
                 Object<PersistentProgress::PersistentProgressService>},
        Exposure{"StaticData", Object<Services::StaticData::IStaticDataService>,
                 Object<Services::StaticData::StaticDataService>},
        Exposure{"Windows", Object<UI::Services::IWindowService>, Object<UI::Services::WindowService>},
        Exposure{"LevelProgress", Object<Services::LevelProgress::ILevelProgressService>,
                 Object<Services::LevelProgress::LevelProgressService>},
        Exposure{"CoroutineRunner", Object<Tools::ICoroutineRunner>, Object<Tools::CoroutineRunner>}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectContainerTest, TheLoggerIsBoundOnlyBehindItsInterface) {
    GameHarness game;
    game.Frames(1);
    EXPECT_TRUE(game.Project().HasBinding<Stable::Logging::ILoggingService>());
    EXPECT_FALSE(game.Project().HasBinding<Stable::Logging::LoggingService>());
}

TEST(ProjectContainerTest, TheRunnerAndTheMixerAreTheProjectContextsOwn) {
    GameHarness game;
    ASSERT_TRUE(game.StartToMainMenu());

    Tools::CoroutineRunner& runner = game.Resolve<Tools::CoroutineRunner>();
    EXPECT_EQ(runner.GetTransform().Path(), "ProjectContext/CoroutineRunner");
    EXPECT_EQ(Tools::TimeMediator::CoroutineRunner.Get(), &runner);

    // The settings drive the mixer the installer was given: the default music volume of 0.5.
    const auto* mixer = game.Engine().GetWorld().FindObjectOfType<engine::audio::AudioMixer>();
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->GetTransform().Path(), "ProjectContext/AudioMixer");
    // A volume of 0.5 becomes 20 * log10(0.5), about -6.02 decibels. If the mixer had no such
    // parameter, the fallback of 0 would lie far outside the tolerance and the test would fail.
    EXPECT_NEAR(mixer->GetFloat("MusicVolume").value_or(0.0f), 20.0f * std::log10(0.5f), 1e-3f);
}

TEST(ProjectContainerTest, TheStaticDataIsLoadedBeforeTheFirstGameStateIsEntered) {
    // A broken record makes the moment of the load visible in the log.
    AssetCopy assets;
    // A lone opening brace is unfinished JSON, so reading this record logs an error. The copy has
    // to be changed before the harness is given its folder.
    assets.Write("Resources/StaticData/Configs/PlayerConfig.json", "{");
    FrameLog lines;
    int loads = 0;
    bool stateEnteredBeforeLoad = false;
    GameHarness* running = nullptr;
    // Called for every log line, but it goes on only for an error that names PlayerConfig.json. It
    // uses running, which is null until the harness has been constructed, so the load it waits for
    // must come after that.
    lines.onLine = [&](const FrameLog::Line& line) {
        if (line.level != engine::LogLevel::Error || line.text.find("PlayerConfig.json") == std::string::npos)
            return;
        ++loads;
        const auto* flow = running->Project().TryResolve<GameStateMachine>();
        // A state machine that is not yet resolvable counts as no state entered, just like one
        // without a current state. A second load would overwrite this answer, so the test also
        // demands exactly one.
        stateEnteredBeforeLoad = flow && flow->CurrentState() != nullptr;
    };
    GameHarness game(assets.Dir());
    running = &game;
    ASSERT_TRUE(game.StartToMainMenu());

    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(stateEnteredBeforeLoad);
}

// Looking up None gives null and not a default row, while two real windows show that the table
// itself was loaded.
TEST(ProjectContainerTest, TheShippedWindowTableHasNoRowForNone) {
    GameHarness game;
    game.Frames(1);
    const auto& staticData = game.Resolve<Services::StaticData::StaticDataService>();

    EXPECT_EQ(staticData.ForWindow(UI::Windows::WindowId::None), nullptr);
    EXPECT_NE(staticData.ForWindow(UI::Windows::WindowId::BlackBacking), nullptr);
    EXPECT_NE(staticData.ForWindow(UI::Windows::WindowId::Gotcha), nullptr);
}

// What the start-up has done by the end of a frame.
struct StartupProgress {
    bool progress = false;
    bool analytics = false;
    bool ads = false;
    bool input = false;
    bool mainMenuState = false;
    bool mainMenuScene = false;

    bool operator==(const StartupProgress&) const = default;
};

// Names the flags when the lists differ, so a failure shows which step came early or late.
void PrintTo(const StartupProgress& done, std::ostream* out) {
    *out << "{progress " << done.progress << ", analytics " << done.analytics << ", ads " << done.ads
         << ", input " << done.input << ", main menu state " << done.mainMenuState << ", main menu scene "
         << done.mainMenuScene << "}";
}

TEST(StartupTest, RunsOneStepPerFrameInOrderFromTheFrameAfterTheBootstrapStateIsEntered) {
    FrameLog lines;
    GameHarness game;
    game.Frames(1);
    const std::int64_t entered = lines.FrameOf("scene loaded: Bootstrap");
    // Makes sure that the scene loaded in the frame just run. The first sample then belongs to the
    // entering frame, and the later offsets can be counted from it.
    ASSERT_EQ(entered, game.Engine().Time().FrameCount());
    ASSERT_TRUE(IsCurrent<BootstrapState>(game));

    std::vector<StartupProgress> frames;
    // Takes one sample after a frame has ended. Input counts as started when its gameplay actions
    // are enabled, not when the service exists.
    const auto note = [&] {
        frames.push_back({game.Resolve<PersistentProgress::PersistentProgressService>().IsInitialized(),
                          game.Resolve<GameAnalytics::AnalyticsService>().IsInitialized(),
                          game.Resolve<Ads::ServiceAds::AdsService>().IsInitialized(),
                          game.Resolve<Input::InputService>().GameInput().Gameplay().enabled(),
                          IsCurrent<LoadMainMenuState>(game), game.SceneIsActive("MainMenu")});
    };
    // One sample before the loop and ten within it make eleven, matching the eleven expected rows.
    note();
    for (int frame = 0; frame < 10; ++frame) {
        game.Frames(1);
        note();
    }

    // The cloud start-up's steps each answer on a later frame: the dependency check, the defaults,
    // the fetch (no remote values in a fresh data folder) and the activation.
    const std::pair<const char*, int> consoleLines[] = {{"Initializing - Start", 1},
                                                        {"_progressService is Initialized", 2},
                                                        {"Initializing - RemoteConfig Activated", 5}};
    // The log ties invisible steps to frames: the remote configuration is activated at entered +
    // 5, which is the row just before the one where analytics turns true.
    for (const auto& [text, frame] : consoleLines) {
        const FrameLog::Line* line = lines.Find(text);
        ASSERT_NE(line, nullptr) << text;
        EXPECT_EQ(line->frame, entered + frame) << line->text;
        EXPECT_EQ(line->level, engine::LogLevel::Info) << line->text;
    }
    // Row n is the state n frames after the bootstrap state was entered, counting from 0.
    // Analytics turns true in row 6 and the update check in row 7 changes no flag. In row 8
    // adverts are requested but not yet reported, and the main menu's state is current before its
    // scene is active. The last row repeats row 9 to show that things have settled.
    const std::vector<StartupProgress> expected{
        {false, false, false, false, false, false},  // the frame of BootstrapState.Enter
        {true, false, false, false, false, false},   // progress initialised
        {true, false, false, false, false, false},   // cloud start-up
        {true, false, false, false, false, false},   // its dependency check, then the defaults
        {true, false, false, false, false, false},   // the fetch, then the activation
        {true, false, false, false, false, false},   // remote configuration activated
        {true, true, false, false, false, false},    // analytics
        {true, true, false, false, false, false},    // the update check
        {true, true, false, true, true, false},      // adverts, input, then the main menu's load
        {true, true, true, true, true, true},        // the SDK has reported; the main menu is there
        {true, true, true, true, true, true},
    };
    EXPECT_EQ(frames, expected);
}

// The desktop's update library reads the shipped manifest, which names the running version.
TEST(StartupTest, TheBootstrapsUpdateCheckRunsAndFindsNoNewerVersion) {
    GameHarness game;
    ASSERT_TRUE(game.StartToMainMenu());
    game.Frames(2);
    EXPECT_EQ(game.Log().Count("No update available."), 1);
    EXPECT_TRUE(game.Log().Errors().empty()) << game.Log().Errors().front();
}

TEST(StartupTest, TheStoredSettingsAreAppliedOnceAfterTheInputServiceListens) {
    GameHarness game;
    // Stored before the first frame runs, so the start-up finds it as if it were left from an
    // earlier session.
    game.Engine().Service<engine::platform::PreferenceStore>()->SetFloat("Sensitivity", 2.5f);
    game.Frames(1);
    int applied = 0;
    bool bootstrapStillCurrent = false;
    // Subscribes after one frame, while the bootstrap state is current and the settings are not
    // yet applied. A later subscription would miss the event.
    game.Resolve<Settings::SettingsService>().SensitivityChangedEvent.Subscribe([&](float) {
        ++applied;
        bootstrapStillCurrent = IsCurrent<BootstrapState>(game);
    });

    ASSERT_TRUE(game.StartToMainMenu());
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(bootstrapStillCurrent) << "applied as the bootstrap state is left";
    EXPECT_FLOAT_EQ(game.Resolve<Input::InputService>().Sensitivity(), 2.5f);

    // Two trips to a level and back enter the main menu again, where a repeated application would
    // raise the count.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(StartLevel(game));
        ASSERT_TRUE(ExitToMainMenu(game));
    }
    EXPECT_EQ(applied, 1) << "never again on a return to the main menu";
}

TEST(StartupTest, TheFrameRateIs60UntilALevelIsInstalledAnd120FromThenOn) {
    GameHarness game;
    ASSERT_TRUE(game.StartToMainMenu());
    EXPECT_EQ(game.Engine().TargetFrameRate(), 60);
    EXPECT_EQ(game.Engine().VSyncCount(), 0);
    EXPECT_EQ(game.Engine().SleepTimeout(), -1);

    ASSERT_TRUE(StartLevel(game));
    EXPECT_EQ(game.Engine().TargetFrameRate(), 120);
    ASSERT_TRUE(ExitToMainMenu(game));
    // Gives the menu 30 frames in which a reset to 60 would show before the next level is started.
    game.Frames(30);
    EXPECT_EQ(game.Engine().TargetFrameRate(), 120);
    ASSERT_TRUE(StartLevel(game));
    EXPECT_EQ(game.Engine().TargetFrameRate(), 120);
}

}  // namespace
}  // namespace play_test
