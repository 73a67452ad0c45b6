/*
 * Checks the game's state flow from start-up through the main menu into a level and back. Most
 * tests begin in the main menu, trigger a change through GameLogic or the state machine, run
 * frames until the next state or scene is reached, and then compare windows, progress, log lines
 * and the time scale. Several repeat a request that is already under way or done, to see that it
 * has no second effect. The start-up tests make their own harness, since the fixture would already
 * have run past the part they watch.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include "game/framework/infrastructure/GameLogic.h"
#include "game/framework/states/BootstrapState.h"
#include "game/framework/states/GameLoopState.h"
#include "game/framework/states/LoadLevelState.h"
#include "game/framework/states/LoadMainMenuState.h"
#include "game/framework/tools/TimeMediator.h"
#include "game/level/LevelLogic.h"
#include "game/player/CameraFollower.h"
#include "game/player/FPSController.h"
#include "game/player/InteractAbility.h"
#include "game/player/Player.h"
#include "game/ui/services/UIFactory.h"
#include "game/ui/windows/WindowBase.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using namespace Quorvane;
using Infrastructure::GameLogic;
using Infrastructure::GameStateMachine;
using Infrastructure::States::BootstrapState;
using Infrastructure::States::GameLoopState;
using Infrastructure::States::LoadLevelState;
using Infrastructure::States::LoadMainMenuState;
using test_support::GameHarness;
using ::testing::ElementsAreArray;
using UI::Windows::WindowBase;
using UI::Windows::WindowId;

// Listens to the time scale while it lives; GameLoopState.Enter is the first to set it in a level.
class ScaleListener {
public:
    // The event is shared by the whole program and the callback usually captures a test's locals.
    // The token is kept so that the destructor can unsubscribe before those locals are gone.
    explicit ScaleListener(std::function<void()> onChange)
        : _token(Tools::TimeMediator::OnScaleChanged.Subscribe([onChange](float) { onChange(); })) {}
    ~ScaleListener() { Tools::TimeMediator::OnScaleChanged.Unsubscribe(_token); }

private:
    engine::Event<float>::Token _token;
};

class GameFlowTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on being in
    // the main menu.
    void SetUp() override { ASSERT_TRUE(game.StartToMainMenu()); }

    Settings::SettingsService& UserSettings() { return game.Resolve<Settings::SettingsService>(); }
    // The menu opens on the ghost level, which starts without its opening windows.
    void PlayWithPursuers() {
        // Call it before StartLevel in tests that count the opening windows.
        game.Resolve<Gameplay::Difficulty::DifficultyLevelProvider>().SetGhostMode(false);
    }
    std::vector<WindowBase*> Windows() { return InActiveScene<WindowBase>(game); }
    int Count(std::string_view line) { return game.Log().Count(line); }

    // Declared before the game, so it is there when the game starts and is destroyed after it.
    ListeningAnalytics analytics;
    GameHarness game;
};

// Watches the change from two places: the analytics event sent on leaving the load state, and the
// first time scale change made on entering the loop.
TEST_F(GameFlowTest, TheOldStatesExitRunsBeforeTheNewEnterWhichFindsItselfCurrent) {
    // All the flags start at the value that fails, so a probe that never fires cannot pass.
    bool oldStateCurrentInExit = false;
    bool loopRunningInExit = true;
    analytics->onEvent = [&](const std::string& name) {
        if (name != "level_loaded")
            return;
        // During the exit the old state must still be the current one and nothing of the loop may
        // have begun, neither the dynamic DPI nor a window.
        oldStateCurrentInExit = IsCurrent<LoadLevelState>(game);
        loopRunningInExit = UserSettings().DynamicDPIRunning() || !Windows().empty();
    };
    int scaleChanges = 0;
    bool newStateCurrentInEnter = false;
    bool exitedBeforeEnter = false;
    const ScaleListener listener([&] {
        // Later changes come from elsewhere, such as a window pausing the level, so the first one
        // alone is judged.
        if (scaleChanges++ > 0)
            return;
        newStateCurrentInEnter = IsCurrent<GameLoopState>(game);
        // The start-up's lifecycle events come before; the exit's event is the latest.
        exitedBeforeEnter = !analytics->events.empty() && analytics->events.back() == "level_loaded";
    });
    ASSERT_TRUE(StartLevel(game));

    EXPECT_TRUE(oldStateCurrentInExit);
    EXPECT_FALSE(loopRunningInExit);
    EXPECT_GE(scaleChanges, 1) << "GameLoopState.Enter resumes game time";
    EXPECT_TRUE(newStateCurrentInEnter);
    EXPECT_TRUE(exitedBeforeEnter);
}

TEST(GameFlowStartupTest, EnteringTheBootstrapStateAgainDuringStartUpDoesNothing) {
    GameHarness game;
    // Three frames in, start-up is under way but has not reached the main menu.
    game.Frames(3);
    int applied = 0;
    // The sensitivity event stands for the state's Exit: none may come from the repeated Enter,
    // and exactly one from the regular end of start-up.
    game.Resolve<Settings::SettingsService>().SensitivityChangedEvent.Subscribe([&](float) { ++applied; });
    game.Resolve<GameStateMachine>().Enter<BootstrapState>();
    EXPECT_EQ(applied, 0) << "no Exit";
    ASSERT_TRUE(game.StartToMainMenu());

    EXPECT_EQ(game.Log().Count("Initializing - Start"), 1) << "no second Enter";
    EXPECT_EQ(applied, 1);
}

TEST_F(GameFlowTest, ExitToMainMenuInTheMainMenuDoesNothing) {
    // Counts all transforms of the active scene, so a second load or a duplicated interface would
    // change the number.
    const std::size_t roots = InActiveScene<engine::Transform>(game).size();
    game.Resolve<GameLogic>().ExitToMainMenu();
    game.Frames(10);

    EXPECT_EQ(Count("scene loaded: MainMenu"), 1);
    EXPECT_EQ(InActiveScene<engine::Transform>(game).size(), roots) << "no second set of interface roots";
    EXPECT_TRUE(IsCurrent<LoadMainMenuState>(game));
}

TEST_F(GameFlowTest, EnteringTheLevelLoopAgainOpensNoMoreWindows) {
    PlayWithPursuers();
    ASSERT_TRUE(StartLevel(game));
    // The backing and the day's window, as listed in kBackingThenDays.
    ASSERT_EQ(Windows().size(), 2u);
    game.Resolve<GameStateMachine>().Enter<GameLoopState>();

    // Another Enter would have added two more windows; an Exit would have stopped the dynamic DPI.
    EXPECT_EQ(Windows().size(), 2u);
    EXPECT_TRUE(UserSettings().DynamicDPIRunning()) << "no Exit";
}

TEST_F(GameFlowTest, StartingAGameTwiceWhileTheLevelLoadsLoadsItOnce) {
    PlayWithPursuers();
    GameLogic& logic = game.Resolve<GameLogic>();
    auto& progress = game.Resolve<Services::LevelProgress::LevelProgressService>();
    logic.LoadLevel();
    // Each accepted start makes a new progress, so finding the same one after the second call
    // shows that the call was ignored.
    const auto first = progress.Progress();
    logic.LoadLevel();
    EXPECT_EQ(progress.Progress(), first);

    ASSERT_TRUE(game.RunUntil([&] { return IsCurrent<GameLoopState>(game); }));
    // Ten more frames give a second load that was merely queued the time to show up in the counts.
    game.Frames(10);
    EXPECT_EQ(progress.Progress(), first);
    EXPECT_EQ(Count("scene loaded: Active_Level"), 1);
    EXPECT_EQ(InActiveScene<Gameplay::Player>(game).size(), 1u);
    EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(), "level_loaded"), 1);
    EXPECT_EQ(Windows().size(), 2u);
}

TEST_F(GameFlowTest, EachGameStartsWithAFreshProgress) {
    ASSERT_TRUE(StartLevel(game));
    auto& progress = game.Resolve<Services::LevelProgress::LevelProgressService>();
    const auto first = progress.Progress();
    // Marks the old progress with a used-up count; carried into the next game, it would differ
    // from MaxDays on every difficulty with more than one day.
    first->DaysLeft = 1;
    ASSERT_TRUE(ExitToMainMenu(game));
    ASSERT_TRUE(StartLevel(game));

    ASSERT_NE(progress.Progress(), first);
    EXPECT_EQ(progress.Progress()->DaysLeft, progress.Progress()->MaxDays);
}

struct LevelStart {
    const char* name;
    int levelIndex;
    // Kept apart from the index because a ghostly start depends on this flag, not on the chosen
    // row.
    bool ghostMode;
    // Expected both as the maximum and as the days left, since a fresh game has used none.
    int days;
    std::vector<std::string> windows;
};

// Found by argument-dependent lookup, so it stays next to its type; a failing case is then
// reported by name.
void PrintTo(const LevelStart& start, std::ostream* out) {
    *out << start.name;
}

// Joins the parameter to the existing fixture, so SetUp still brings each case to the main menu
// first.
class LevelStartTest : public GameFlowTest, public ::testing::WithParamInterface<LevelStart> {};

TEST_P(LevelStartTest, OpensTheBackingThenTheDaysWindowUnderTheInterfaceRootUnlessGhostly) {
    const LevelStart& start = GetParam();
    auto& difficulty = game.Resolve<Gameplay::Difficulty::DifficultyLevelProvider>();
    // Index and mode are both set for every row, so nothing depends on what the menu preselects.
    difficulty.SetLevelIndex(start.levelIndex);
    difficulty.SetGhostMode(start.ghostMode);
    ASSERT_TRUE(StartLevel(game));

    const engine::Transform* uiRoot = game.Resolve<UI::Services::UIFactory>().UIRoot();
    ASSERT_NE(uiRoot, nullptr);
    // The root must belong to the level's scene, not to the main menu's or to one that outlives
    // scene loads.
    EXPECT_EQ(uiRoot->GetGameObject().GetScene(), &game.Engine().Scenes().GetActiveScene());
    std::vector<std::string> opened;
    for (const WindowBase* window : Windows()) {
        opened.push_back(window->GetGameObject().Name());
        EXPECT_TRUE(window->CanvasGroup->BlocksRaycasts()) << "open";
        EXPECT_EQ(window->GetTransform().Parent(), uiRoot);
    }
    // The order counts as well: the backing comes first, then the day's window.
    EXPECT_THAT(opened, ElementsAreArray(start.windows));

    const auto progress = game.Resolve<Services::LevelProgress::LevelProgressService>().Progress();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->MaxDays, start.days);
    EXPECT_EQ(progress->DaysLeft, start.days);
}

const std::vector<std::string> kBackingThenDays{"BlackBacking", "Gotcha"};

// Two rows tell the index from the mode: GhostModeOnHard uses row 3 and opens nothing, while
// GhostRowWithoutGhostMode uses row 0 and opens both windows.
INSTANTIATE_TEST_SUITE_P(
    Difficulties, LevelStartTest,
    ::testing::Values(LevelStart{"Easy", 1, false, 5, kBackingThenDays},
                      LevelStart{"Normal", 2, false, 4, kBackingThenDays},
                      LevelStart{"Extreme", 4, false, 1, kBackingThenDays},
                      LevelStart{"GhostLevel", 0, true, 5, {}}, LevelStart{"GhostModeOnHard", 3, true, 3, {}},
                      // Only the ghost mode keeps the windows shut, not the row.
                      LevelStart{"GhostRowWithoutGhostMode", 0, false, 5, kBackingThenDays}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFlowTest, EnteringTheLevelLoadWithoutASceneNameIsRefusedAndTheNextGameStillLoads) {
    // Drops the start-up's lines, so the one error counted below is the refusal's.
    game.Log().Clear();
    // Entered without the scene name that the load needs; the machine must refuse before it leaves
    // the current state, or the start below would begin from a half-made change.
    game.Resolve<GameStateMachine>().Enter<LoadLevelState>();
    EXPECT_EQ(game.Log().Errors().size(), 1u);
    EXPECT_TRUE(IsCurrent<LoadMainMenuState>(game)) << "the flow stays where it was";

    ASSERT_TRUE(StartLevel(game));
    EXPECT_EQ(Count("scene loaded: Active_Level"), 1);
    EXPECT_EQ(InActiveScene<Gameplay::Player>(game).size(), 1u);
}

// The two ways in which game time can be at a standstill before a level begins.
struct TimeScaleCase {
    const char* name;
    bool ghostMode;
    bool leaveAPausedLevelFirst;  // else the main menu pauses game time before the start
};

void PrintTo(const TimeScaleCase& scaleCase, std::ostream* out) {
    *out << scaleCase.name;
}

class LevelTimeScaleTest : public GameFlowTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(LevelTimeScaleTest, GameTimeRunsWhenTheLevelLoopBegins) {
    const TimeScaleCase& scaleCase = GetParam();
    game.Resolve<Gameplay::Difficulty::DifficultyLevelProvider>().SetGhostMode(scaleCase.ghostMode);
    if (scaleCase.leaveAPausedLevelFirst) {
        ASSERT_TRUE(StartLevel(game));
        // Waits for the zero so that the level is certainly left while paused. This needs the
        // ghost mode off, as a ghost level opens no windows that could pause it.
        ASSERT_TRUE(game.RunUntil([] { return Tools::TimeMediator::GetTimeScale() == 0.0f; }))
            << "a window pauses the level";
        ASSERT_TRUE(ExitToMainMenu(game));
    } else {
        // Paused without any level before it, so resuming cannot be owed to the cleanup of an
        // earlier one.
        Tools::TimeMediator::Pause();
    }

    ASSERT_TRUE(StartLevel(game));
    // Read straight after the start, because a window may set the scale to 0 again a little later.
    EXPECT_EQ(Tools::TimeMediator::GetTimeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Starts, LevelTimeScaleTest,
                         ::testing::Values(TimeScaleCase{"Normal", false, false},
                                           TimeScaleCase{"Ghost", true, false},
                                           TimeScaleCase{"AfterLeavingAPausedLevel", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFlowTest, TheLevelMakesItsPlayerAtTheStartPointInjected) {
    ASSERT_TRUE(StartLevel(game));
    engine::Scene& level = game.Engine().Scenes().GetActiveScene();
    // The level has a container of its own; the player, the camera follower and the level logic
    // are resolved from it.
    engine::di::Container* scene = game.Program().Contexts().ForScene(level);
    ASSERT_NE(scene, nullptr);

    Gameplay::Player& player = scene->Resolve<Gameplay::Player>();
    // Comparing the whole list checks two things at once: there is exactly one player, and it is
    // the one the container hands out.
    EXPECT_EQ(InActiveScene<Gameplay::Player>(game), std::vector<Gameplay::Player*>{&player});
    // The player's container is placed at the level's start point (the body itself walks and falls).
    engine::GameObject* start = nullptr;
    for (engine::GameObject* root : level.RootObjects()) {
        if (root->Name() == "PlayerStartPoint")
            start = root;
    }
    ASSERT_NE(start, nullptr);
    const engine::Transform& container = player.GetTransform().Root();
    EXPECT_TRUE(glm::all(glm::epsilonEqual(container.Position(), start->GetTransform().Position(), 1e-5f)));
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped; 1 means equal.
    EXPECT_NEAR(std::abs(glm::dot(container.Rotation(), start->GetTransform().Rotation())), 1.0f, 1e-5f);

    EXPECT_TRUE(player.IsConstructed());
    auto* controller = player.GetGameObject().GetComponent<Gameplay::FPSController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Input, &game.Resolve<Input::InputService>());
    auto* ability = player.GetGameObject().GetComponent<Gameplay::InteractAbility>();
    ASSERT_NE(ability, nullptr);
    // The call returns false when the mark was set before, which shows that injection has already
    // reached this component.
    EXPECT_FALSE(ability->MarkInjected()) << "injected already";

    EXPECT_EQ(&scene->Resolve<Gameplay::CameraFollower>(),
              InActiveScene<Gameplay::CameraFollower>(game).front());
    EXPECT_TRUE(scene->Resolve<Gameplay::LevelLogic>().IsConstructed());
    // The project container outlives the level, so a player bound there would still be offered
    // after the level is gone.
    EXPECT_FALSE(game.Project().HasBinding<Gameplay::Player>()) << "the level's bindings stay in the level";
}

TEST_F(GameFlowTest, LeavingTheLevelStopsTheLoopBeforeTheMainMenuLoadsWithoutTheCurtain) {
    ASSERT_TRUE(StartLevel(game));
    UI::LoadingScreen& curtain = Curtain(game);
    // The curtain from the level's own load must be gone first, or the check below would mistake
    // it for a new one.
    ASSERT_TRUE(game.RunUntil([&] { return !curtain.GetGameObject().ActiveSelf(); }));
    ASSERT_TRUE(UserSettings().DynamicDPIRunning());

    game.Resolve<GameLogic>().ExitToMainMenu();
    // Checked with no frame in between: the loop stops and the state changes inside the call,
    // while the scene is exchanged later.
    EXPECT_FALSE(UserSettings().DynamicDPIRunning());
    EXPECT_TRUE(IsCurrent<LoadMainMenuState>(game));
    EXPECT_TRUE(game.SceneIsActive("Active_Level")) << "the main menu comes in a later frame";

    bool curtainShown = false;
    ASSERT_TRUE(game.RunUntil([&] {
        // Added up before the scene is tested, so the frame in which the main menu becomes active
        // counts too.
        curtainShown |= curtain.GetGameObject().ActiveSelf();
        return game.SceneIsActive("MainMenu");
    }));
    // A further 30 frames catch a curtain that would appear only after the load.
    game.Frames(30);
    EXPECT_FALSE(curtainShown || curtain.GetGameObject().ActiveSelf());
    EXPECT_NE(game.Resolve<UI::Services::UIFactory>().UIRoot(), nullptr);
    EXPECT_TRUE(Windows().empty());
}

TEST(GameFlowStartupTest, TheCurtainIsShownFromTheStartUntilTheMainMenuHasLoaded) {
    GameHarness game;
    game.Frames(1);
    UI::LoadingScreen& curtain = Curtain(game);
    ASSERT_NE(curtain.Curtain(), nullptr);
    float alpha = curtain.Curtain()->Alpha();
    // Set by an inactive curtain or by any drop of its alpha from one frame to the next, so the
    // start of a fade counts as hiding too.
    bool hiddenEarly = false;
    ASSERT_TRUE(game.RunUntil([&] {
        // Returns before the check, since from this point on the curtain is allowed to fade.
        if (game.SceneIsActive("MainMenu"))
            return true;
        hiddenEarly |= !curtain.GetGameObject().ActiveSelf() || curtain.Curtain()->Alpha() < alpha;
        alpha = curtain.Curtain()->Alpha();
        return false;
    }));
    EXPECT_FALSE(hiddenEarly);

    // The fade must finish within 30 frames of the main menu becoming active.
    EXPECT_TRUE(game.RunUntil([&] { return !curtain.GetGameObject().ActiveSelf(); }, 30));
    EXPECT_EQ(curtain.Curtain()->Alpha(), 0.0f);
}

TEST(GameFlowStartupTest, TheOneCurtainIsKeptThroughEverySceneLoadAndCoversTheLevelsLoad) {
    GameHarness game;
    game.Frames(1);
    // A handle instead of a reference, so that after each scene load the test can ask whether the
    // object still exists.
    const engine::Handle<UI::LoadingScreen> curtain(&Curtain(game));
    ASSERT_TRUE(game.StartToMainMenu());
    ASSERT_TRUE(curtain);

    game.Resolve<GameLogic>().LoadLevel();
    bool hiddenEarly = false;
    ASSERT_TRUE(game.RunUntil([&] {
        // Checked before the scene test, so the curtain must still be up in the very frame in
        // which the level becomes active.
        hiddenEarly |= !curtain->GetGameObject().ActiveSelf();
        return game.SceneIsActive("Active_Level");
    }));
    EXPECT_FALSE(hiddenEarly) << "the curtain covers the whole load";
    ASSERT_TRUE(curtain);
    EXPECT_TRUE(game.RunUntil([&] { return !curtain->GetGameObject().ActiveSelf(); }, 30));

    ASSERT_TRUE(ExitToMainMenu(game));
    EXPECT_TRUE(curtain);
    // The curtain found after the whole round is the first one, so no scene load has put another
    // in its place.
    EXPECT_EQ(curtain.Get(), &Curtain(game));
}

}  // namespace
}  // namespace play_test
