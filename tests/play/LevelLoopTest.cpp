/*
 * Runs a whole game in a small test room, from the main menu through catches to a lost or won
 * game, and checks windows, voices, analytics and positions on the way. The scene file is changed
 * in a private copy of the assets before the level loads, which is how the pursuer gets in. Start
 * must come first in a test, because it fills the logic, player and pursuer pointers and clears
 * the opening windows and events. Time is stepped in frames just short of a deadline and then just
 * past it, to pin the moment something happens.
 */
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/enemies/Enemy.h"
#include "game/framework/tools/TimeMediator.h"
#include "game/level/ItemHandler.h"
#include "game/level/LevelLogic.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/level/mechanisms/EscapeConstructor.h"
#include "game/level/progress/LevelProgressService.h"
#include "game/player/Player.h"
#include "game/ui/services/UIFactory.h"
#include "game/ui/windows/WindowBase.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using namespace Quorvane;
using Gameplay::LevelLogic;
using Gameplay::Player;
using Gameplay::Enemies::Enemy;
using test_support::GameHarness;
using UI::Windows::WindowBase;

constexpr float kFrame = GameHarness::kFrameTime;
// The exact spots a restart has to bring both back to; the pursuer's is also written into the
// scene below.
const glm::vec3 kPlayerStart(0.0f, 0.05f, 6.0f);
const glm::vec3 kPursuerStart(4.0f, 0.0f, -8.0f);

// Every analytics event with its parameter, while it lives.
class EventLog final : public Analytics_QV::IAnalytics {
public:
    void LogEvent(const std::string& name) override { events.push_back(name); }
    void LogEvent(const std::string& name, const std::string& property,
                  const Analytics_QV::AnalyticsValue& value) override {
        // Joined into one string for easy comparison, for example "game_win difficulty=Normal".
        events.push_back(name + " " + property + "=" + value.Text());
    }
    std::vector<std::string> events;
};

// The test room with one pursuer standing at kPursuerStart in the controller's list.
std::unique_ptr<AssetCopy> LevelWithAPursuer() {
    auto copy = std::make_unique<TestRoomAssets>();
    nlohmann::json scene;
    std::ifstream(copy->File("Scenes/Active_Level.json")) >> scene;
    // The pursuer is a child of the start object and has no position of its own, so it stands
    // where its parent does. Its id is what the controller's reference below points to.
    scene["objects"].push_back(
        {{"name", "PursuerStart"},
         {"position", {kPursuerStart.x, kPursuerStart.y, kPursuerStart.z}},
         {"children", {{{"name", "Pursuer"}, {"id", "pursuer"}, {"components", {{{"type", "Enemy"}}}}}}}});
    for (nlohmann::json& object : scene["objects"]) {
        // Relies on the controller being the first component of the object with the id "logic".
        // The assignment replaces the list, leaving this pursuer as its one entry.
        if (object.value("id", "") == "logic")
            object["components"][0]["fields"]["_enemies"] = {{{"ref", "pursuer"}}};
    }
    copy->Write("Scenes/Active_Level.json", scene.dump(2));
    return copy;
}

class LevelLoopTest : public ::testing::Test {
protected:
    LevelLoopTest() { Analytics_QV::Analytics::AddBackend(analytics); }
    // The backend list outlives the fixture, so the log is taken out again before the next test
    // adds its own.
    ~LevelLoopTest() override { Analytics_QV::Analytics::RemoveBackend(analytics); }

    // Starts a game at the difficulty row and closes the windows the level opens with.
    void Start(int levelIndex, int days = 0) {
        ASSERT_TRUE(game.StartToMainMenu());
        // The row has to be chosen between reaching the menu and starting the level, as in a real
        // game.
        game.Resolve<Gameplay::Difficulty::DifficultyLevelProvider>().SetLevelIndex(levelIndex);
        ASSERT_TRUE(StartLevel(game));
        // Zero keeps the number of days that the difficulty row gives. Otherwise both the maximum
        // and the days left are set, so the game looks as if it had begun with that number.
        if (days > 0)
            Progress().MaxDays = Progress().DaysLeft = days;
        logic = LevelLogic::Instance.Get();
        ASSERT_NE(logic, nullptr);
        player = logic->GetPlayer();
        ASSERT_NE(player, nullptr) << "the installer hands the player over";
        pursuer = InActiveScene<Enemy>(game).at(0);
        for (const char* part : {"LevelLogic:", "EnvironmentCustomizer:"})
            EXPECT_FALSE(game.Log().Contains(part)) << "the level's parts are complete and injected";
        CloseWindows();
        // Drops what was logged on the way into the level, so that tests can compare the whole
        // list exactly.
        analytics->events.clear();
    }

    Data::LocalPlayerProgress& Progress() {
        return *game.Resolve<Services::LevelProgress::LevelProgressService>().Progress();
    }
    std::vector<std::string> OpenWindows() { return play_test::OpenWindows(game); }
    // Collects the windows that are direct children of the interface root. The list is complete
    // before CloseWindows goes through it, so closing one cannot disturb the walk over the
    // children. Without a root it is empty.
    std::vector<WindowBase*> Windows() {
        std::vector<WindowBase*> windows;
        const engine::Transform* root = game.Resolve<UI::Services::UIFactory>().UIRoot();
        for (const engine::Transform* child : root ? root->Children() : std::vector<engine::Transform*>{}) {
            if (auto* window = child->GetGameObject().GetComponent<WindowBase>())
                windows.push_back(window);
        }
        return windows;
    }
    void CloseWindows() {
        for (WindowBase* window : Windows())
            window->CloseWindow();
        Seconds(0.5f);
        ASSERT_TRUE(OpenWindows().empty());
        // A window may have paused the game, so time has to run normally again before a test goes
        // on measuring it.
        ASSERT_EQ(Tools::TimeMediator::GetTimeScale(), 1.0f);
    }
    // Rounds to the nearest frame. Plain truncation could lose a frame when the division lands
    // just below a whole number.
    void Seconds(float seconds) { game.Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    std::vector<std::string> VoicesPlayed() {
        const auto& backend = static_cast<const engine::audio::NullAudioBackend&>(
            game.Engine().Service<engine::audio::AudioModule>()->Backend());
        std::vector<std::string> clips;
        for (const auto& play : backend.Plays()) {
            // Keeps the clips with "Voice" in their path and adds the first three characters of
            // the volume: 0.7 prints as 0.700000 and gives "@0.7".
            if (play.clip.find("Voice") != std::string::npos)
                clips.push_back(play.clip + "@" + std::to_string(play.state.volume).substr(0, 3));
        }
        return clips;
    }
    // Takes both off their starting points, so that finding them there later proves the restart
    // moved them.
    void MoveAway() {
        player->GetTransform().SetPosition({-6, 0.05f, -6});
        pursuer->GetTransform().SetPosition({1, 0, 1});
    }

    // Declared before the game, which is built from this folder. Members are destroyed in reverse
    // order, so the folder also outlasts the game that reads it.
    std::unique_ptr<AssetCopy> assets = LevelWithAPursuer();
    std::shared_ptr<EventLog> analytics = std::make_shared<EventLog>();
    GameHarness game{assets->Dir()};
    LevelLogic* logic = nullptr;
    Player* player = nullptr;
    Enemy* pursuer = nullptr;
};

struct DayCase {
    const char* name;
    int levelIndex;
    int days;
    bool daysOfTheRow;  // otherwise the game is given `days` once it has started
    const char* difficulty;
};

// GoogleTest calls this to show a case by its name in messages instead of dumping its bytes.
void PrintTo(const DayCase& day, std::ostream* out) {
    *out << day.name;
}

class DaysTest : public LevelLoopTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DaysTest, EachCatchCostsADayAfterFourSecondsAndTheLastOneLosesTheGame) {
    const DayCase& day = GetParam();
    // Passing 0 when the row supplies the days makes the next check a test of the row itself;
    // otherwise it checks the number set by hand.
    Start(day.levelIndex, day.daysOfTheRow ? 0 : day.days);
    ASSERT_EQ(Progress().DaysLeft, day.days);
    EXPECT_EQ(pursuer->GetPlayer(), player) << "the pursuer was started with the level's player";

    for (int catchNumber = 1; catchNumber <= day.days; ++catchNumber) {
        SCOPED_TRACE("catch " + std::to_string(catchNumber));
        const bool last = catchNumber == day.days;
        MoveAway();
        // The backend keeps all plays since the start, so this count is used to cut off the voices
        // of earlier catches.
        const std::size_t voicesBefore = VoicesPlayed().size();
        player->CatchPlayer(3);

        // Stops at 3.9 s with the day still there; the next step reaches 4.05 s, when it must be
        // gone. With five days, the first catch reads 5 and then 4.
        Seconds(3.9f);
        EXPECT_TRUE(OpenWindows().empty()) << "4 s of game time first";
        EXPECT_EQ(Progress().DaysLeft, day.days - catchNumber + 1);
        Seconds(0.15f);
        EXPECT_EQ(Progress().DaysLeft, day.days - catchNumber);
        std::vector<std::string> voices = VoicesPlayed();
        voices.erase(voices.begin(), voices.begin() + static_cast<std::ptrdiff_t>(voicesBefore));
        if (last) {
            EXPECT_THAT(OpenWindows(), ::testing::ElementsAre("GameFail"));
            EXPECT_THAT(voices, ::testing::ElementsAre("Sounds/GameOverVoice@0.7"));
            EXPECT_THAT(analytics->events,
                        ::testing::ElementsAre(std::string("game_failed difficulty=") + day.difficulty));
            EXPECT_FALSE(player->GetGameObject().ActiveSelf());
            EXPECT_FALSE(pursuer->GetGameObject().ActiveSelf());
            Seconds(2.0f);
            EXPECT_FALSE(player->GetGameObject().ActiveSelf()) << "no restart after the lost game";
            break;
        }
        EXPECT_THAT(OpenWindows(), ::testing::ElementsAre("Gotcha"));
        EXPECT_THAT(voices, ::testing::ElementsAre("Sounds/CatchVoice@0.7"));
        // The restart is bracketed in the same way: about 0.55 s after the window opens the player
        // has not moved, and about 1.1 s after it they are back. The time scale is 0 meanwhile, so
        // a wait in game time would never end.
        Seconds(0.5f);
        ASSERT_EQ(Tools::TimeMediator::GetTimeScale(), 0.0f) << "the days window pauses the game";
        EXPECT_NE(player->GetTransform().Position(), kPlayerStart) << "the restart waits 1 s";
        Seconds(0.55f);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(player->GetTransform().Position(), kPlayerStart, 1e-4f)))
            << "1 s of real time, while the window is still open";
        EXPECT_EQ(pursuer->GetTransform().Position(), kPursuerStart);
        EXPECT_FALSE(player->IsLocked);
        EXPECT_THAT(OpenWindows(), ::testing::ElementsAre("Gotcha"));
        EXPECT_TRUE(analytics->events.empty());
        // Lets time run again, which the next catch needs for its 4 s wait.
        CloseWindows();
    }
}

// The first and last cases take their days from the difficulty row; the middle one sets 2 by hand.
INSTANTIATE_TEST_SUITE_P(Days, DaysTest,
                         ::testing::Values(DayCase{"OneDay", 4, 1, true, "Extreme"},
                                           DayCase{"TwoDays", 3, 2, false, "Hard"},
                                           DayCase{"FiveDays", 1, 5, true, "Easy"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLoopTest, APauseDuringTheCatchWaitDelaysTheDaysWindow) {
    Start(1);
    player->CatchPlayer(3);
    Seconds(2.0f);
    Tools::TimeMediator::Pause();
    Seconds(3.0f);
    Tools::TimeMediator::Unpause();
    // Game time is now 2.0 + 1.9 = 3.9 s, since the 3 s of pause do not count. The next 0.2 s
    // crosses the 4 s mark.
    Seconds(1.9f);
    EXPECT_TRUE(OpenWindows().empty());
    Seconds(0.2f);
    EXPECT_THAT(OpenWindows(), ::testing::ElementsAre("Gotcha"));
}

TEST_F(LevelLoopTest, TheEscapeWinsTheGame) {
    Start(2);
    logic->GameWin();
    Seconds(0.5f);

    EXPECT_THAT(OpenWindows(), ::testing::ElementsAre("GameWin"));
    EXPECT_THAT(analytics->events, ::testing::ElementsAre("game_win difficulty=Normal"));
    EXPECT_FALSE(player->GetGameObject().ActiveSelf());
    EXPECT_FALSE(pursuer->GetGameObject().ActiveSelf());
}

TEST_F(LevelLoopTest, TouchingTheRepairedEscapeWinsTheGame) {
    // Edits the scene that already holds the pursuer, and does so before Start, because the level
    // is read from the file when it loads.
    nlohmann::json scene;
    std::ifstream(assets->File("Scenes/Active_Level.json")) >> scene;
    scene["objects"].push_back(
        {{"name", "Escape"},
         {"components", {{{"type", "EscapeConstructor"}}}},
         {"children",
          {{{"name", "Part"}, {"components", {{{"type", "Lock"}, {"fields", {{"_itemID", "Empty"}}}}}}}}}});
    assets->Write("Scenes/Active_Level.json", scene.dump(2));
    Start(2);
    auto* escape = InActiveScene<Gameplay::EscapeConstructor>(game).at(0);
    // The touch with a part missing must do nothing, which shows that the win further down comes
    // from the repair.
    escape->Interact();
    Seconds(0.5f);
    EXPECT_TRUE(OpenWindows().empty()) << "a part is missing";

    // The part asks for the item "Empty", so it accepts a use with no item in hand.
    ASSERT_TRUE(
        escape->GetTransform().Find("Part")->GetGameObject().GetComponent<Gameplay::ItemHandler>()->TryUse(
            nullptr));
    EXPECT_EQ(escape->GetLabel(), "Escape");
    escape->Interact();
    Seconds(0.5f);
    EXPECT_THAT(OpenWindows(), ::testing::ElementsAre("GameWin"));
}

TEST_F(LevelLoopTest, TheLockPanelOfTheLevelShowsItsMessage) {
    Start(1);
    logic->ShowLockInfo("It will not open", Gameplay::ItemID::Empty);
    Seconds(0.5f);
    const auto texts = InActiveScene<engine::ui::Text>(game);
    // The text alone could belong to a hidden panel, so the group's alpha must be 1 as well.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const engine::ui::Text* text) {
        return text->GetText() == "It will not open" &&
               engine::ui::CanvasGroup::StateOf(text->GetGameObject()).alpha == 1.0f;
    }));
}

}  // namespace
}  // namespace play_test
