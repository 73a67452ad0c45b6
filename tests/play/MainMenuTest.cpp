// The main menu as a player meets it: the difficulty, dark mode and language chosen with the pointer
// or the keys, the start button, and the way back from a lost game.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/InputModule.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/detection/PlayerDetector.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/framework/states/GameLoopState.h"
#include "game/framework/states/LoadMainMenuState.h"
#include "game/level/LevelLogic.h"
#include "game/level/progress/LevelProgressService.h"
#include "game/player/Player.h"
#include "game/ui/buttons/UI_Button.h"
#include "game/ui/buttons/UI_ButtonRewardedAd.h"
#include "game/ui/services/UIFactory.h"
#include "game/ui/windows/WindowBase.h"
#include "support/AnalyticsLog.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using namespace Quorvane;
using Infrastructure::States::GameLoopState;
using Infrastructure::States::LoadMainMenuState;
using test_support::GameHarness;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// How many of the events are `name`, with whatever parameter.
int Count(const std::vector<std::string>& events, const std::string& name) {
    // An event is a name, or a name, a space and its parameter. Asking for "level_loaded" counts
    // both forms but would not count a longer name such as "level_loaded_again".
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& event) {
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test.
        return event == name || event.rfind(name + " ", 0) == 0;
    }));
}

// The windows a game that is not the ghost level opens with.
const std::vector<std::string> kOpening{"BlackBacking", "Gotcha"};

// Played with the pointer, or with a finger on a touch screen when `byTouch`.
class MainMenuTest : public ::testing::Test {
protected:
    // The flag is used twice: it turns on the game's touch controls and it makes Click send finger
    // taps. The lambda captures the parameter, so it does not depend on the member.
    explicit MainMenuTest(bool touch = false)
        : byTouch(touch),
          game({}, {}, [touch](Latchkey::Options& options) { options.touchControls = touch; }) {
        // The log is attached before SetUp runs the game to the menu, so events sent on the way
        // there are recorded too.
        Analytics_QV::Analytics::AddBackend(analytics);
    }
    // Backends are registered through a static call, not with this game, so each test takes its
    // own log out again.
    ~MainMenuTest() override { Analytics_QV::Analytics::RemoveBackend(analytics); }
    void SetUp() override {
        // A failed ASSERT in SetUp makes the test framework skip the test's body, so no test runs
        // against a menu that never came up.
        ASSERT_TRUE(game.StartToMainMenu());
        ASSERT_TRUE(CurtainGone(game));
    }

    // The object at `path` below the menu's root.
    engine::GameObject& Menu(const std::string& path) {
        // The root is matched by name and the rest of the path is looked up below it; an empty
        // path means the root itself.
        for (engine::GameObject* root : game.Engine().Scenes().GetActiveScene().RootObjects()) {
            if (root->Name() != "MainMenu")
                continue;
            if (path.empty())
                return *root;
            if (engine::Transform* found = root->GetTransform().Find(path))
                return found->GetGameObject();
        }
        ADD_FAILURE() << "no " << path << " in the main menu";
        // The failure above is not fatal and a reference must be returned, so the test goes on
        // with a placeholder object.
        return game.Engine().GetWorld().CreateObject("missing");
    }
    template <class T>
    T& MenuPart(const std::string& path) {
        T* part = Menu(path).GetComponent<T>();
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    // A press and release with the left button, or a finger's tap, at a point of the object's
    // rectangle as it shows.
    void Click(const engine::GameObject& target, glm::vec2 at = glm::vec2(0.5f)) {
        // `at` is a fraction of the rectangle, (0.5, 0.5) being its middle. An ASSERT that fails
        // here leaves only Click, not the test that called it.
        const auto* rect = target.GetComponent<engine::ui::RectTransform>();
        ASSERT_NE(rect, nullptr) << target.Name();
        const engine::ui::Rect area = rect->ScreenRect();
        engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
        ASSERT_NE(events, nullptr);
        // The point is worked out in the rectangle's own layout and then transformed. With min
        // (100, 40), size (200, 20) and at (0.25, 0.5) it is (150, 50) before the transform; the
        // third coordinate of 1 lets the matrix's translation apply.
        const glm::vec2 point =
            glm::vec2(rect->LayoutToScreen() * glm::vec3(area.min + area.size * at, 1.0f));
        if (byTouch) {
            // Touches go in through the input module, which needs a frame to notice them, so the
            // finger stays down for one frame and is up for another. The pointer path below calls
            // the event system directly and runs no frame.
            engine::input::Touchscreen& screen = game.Program().Input().GetTouchscreen();
            screen.BeginTouch(1, point);
            game.Frames(1);
            screen.EndTouch(1, point);
            game.Frames(1);
            return;
        }
        events->PointerMove(point);
        events->PointerDown(point);
        events->PointerUp(point);
    }
    // Levels 0 to 4 are spread evenly along the slider: 0 is its left end, 2 its middle at 0.5,
    // and 4 its right end at 1.0.
    void ChooseLevel(int level) { Click(Menu("DifficultySlider"), {static_cast<float>(level) / 4.0f, 0.5f}); }
    // Runs frames until the game loop is the current state, and gives false if the wait runs out
    // first.
    bool Started() {
        return game.RunUntil([&] { return IsCurrent<GameLoopState>(game); });
    }
    void Key(const char* name) {
        engine::input::Keyboard& keyboard = game.Program().Input().GetKeyboard();
        // Down for one frame and up for one, so that two calls with the same key are two separate
        // presses.
        keyboard.SetKey(name, true);
        game.Frames(1);
        keyboard.SetKey(name, false);
        game.Frames(1);
    }
    Data::LocalPlayerProgress& Progress() {
        // Looked up at every call, so a test reads the progress as it stands when it asks, also
        // after a second game has begun.
        return *game.Resolve<Services::LevelProgress::LevelProgressService>().Progress();
    }
    // The open windows under the interface root, by name.
    std::vector<std::string> OpenWindows() {
        std::vector<std::string> names;
        for (const UI::Windows::WindowBase* window : InActiveScene<UI::Windows::WindowBase>(game)) {
            // A window counts as open only while its canvas group blocks raycasts; one that exists
            // but lets clicks through is left out. The names keep the order of the search, and the
            // tests compare that order as well.
            if (window->CanvasGroup->BlocksRaycasts())
                names.push_back(window->GetGameObject().Name());
        }
        return names;
    }
    engine::GameObject& InWindow(const std::string& window, const std::string& path) {
        // Unlike OpenWindows, this does not ask whether the window blocks raycasts, so a test has
        // to wait for the window before it clicks inside it.
        for (UI::Windows::WindowBase* open : InActiveScene<UI::Windows::WindowBase>(game)) {
            if (open->GetGameObject().Name() != window)
                continue;
            if (engine::Transform* found = open->GetTransform().Find(path))
                return found->GetGameObject();
        }
        ADD_FAILURE() << "no " << window << "/" << path;
        return game.Engine().GetWorld().CreateObject("missing");
    }

    // The extreme level started from the menu, its days window closed and the game lost at the first
    // catch, then back in the menu by the fail window's exit.
    void PlayTheExtremeLevelToALossAndBack() {
        ChooseLevel(4);
        Click(Menu("StartNewGame"));
        // A failing ASSERT returns from this helper only, which is why its callers look at
        // HasFatalFailure afterwards.
        ASSERT_TRUE(Started());
        ASSERT_EQ(OpenWindows(), kOpening);
        game.Frames(30);  // the days window pops up
        Click(InWindow("Gotcha", "Panel/Continue"));
        // Only the days window is clicked, but the wait is for an empty list, so the backing has
        // to be gone as well.
        ASSERT_TRUE(game.RunUntil([&] { return OpenWindows().empty(); }, 300)) << "the backing closes itself";

        // The extreme level has one day: the first catch loses the game.
        Gameplay::Player* player = Gameplay::LevelLogic::Instance->GetPlayer();
        ASSERT_NE(player, nullptr);
        player->CatchPlayer(3);
        // The whole list is compared, so the wait also fails if another window stays open beside
        // the fail window.
        ASSERT_TRUE(
            game.RunUntil([&] { return OpenWindows() == std::vector<std::string>{"GameFail"}; }, 600));
        game.Frames(30);  // the window's fade-in
        Click(InWindow("GameFail", "ExitToMainMenu"));
        // The scene and the state are awaited together, so that what follows meets the new menu
        // and not a half-finished change of state.
        ASSERT_TRUE(game.RunUntil(
            [&] { return game.SceneIsActive("MainMenu") && IsCurrent<LoadMainMenuState>(game); }));
        game.Frames(2);
    }

    // Fixed when the fixture is built; Click reads it to choose between finger and pointer.
    const bool byTouch;
    // Declared before the game, the log is built before it and destroyed after it.
    std::shared_ptr<test_support::AnalyticsLog> analytics = std::make_shared<test_support::AnalyticsLog>();
    GameHarness game;
};

// Inherits the helpers unchanged; only the flag differs, so the same steps are played with taps.
class TouchMenuTest : public MainMenuTest {
protected:
    TouchMenuTest() : MainMenuTest(true) {}
};

TEST_F(MainMenuTest, TheMenuOpensOnTheGhostLevelWithItsTextsAndTheVersion) {
    EXPECT_EQ(MenuPart<engine::ui::Text>("Version").GetText(), "ver 0.1.0");
    EXPECT_EQ(MenuPart<engine::ui::Text>("StartNewGame/Label").GetText(), "New game");
    EXPECT_EQ(MenuPart<engine::ui::Text>("Title").GetText(), "LATCHKEY");
    // Level 0 is the ghost level, which the rules text below has to agree with.
    EXPECT_EQ(MenuPart<engine::ui::Slider>("DifficultySlider").Value(), 0.0f);
    // Only the level's name is looked for, so the rest of the rules can be reworded without
    // breaking the test.
    EXPECT_NE(MenuPart<engine::ui::Text>("DifficultyRules").GetText().find("Ghost"), std::string::npos);
    EXPECT_THAT(MenuPart<engine::ui::Dropdown>("Footer/Language").Options(),
                ElementsAre("English", "Русский"));
    // The menu's parts are complete and injected.
    for (const std::string& problem : game.Log().Problems()) {
        // Other logged problems are tolerated; a problem that names one of these three parts fails
        // the test.
        for (const char* part : {"MainMenu", "DifficultyLevelView", "LanguageMenuDropdown"})
            EXPECT_EQ(problem.find(part), std::string::npos) << problem;
    }
}

TEST_F(MainMenuTest, TheRateButtonOpensItsPopUpAndLaterClosesIt) {
    // The pop-up is shown and hidden by its active flag, so this one reference serves for the
    // whole test.
    engine::GameObject& popUp = Menu("RateUsPopUp");
    EXPECT_FALSE(popUp.ActiveSelf());
    Click(Menu("Footer/RateUs"));
    EXPECT_TRUE(popUp.ActiveSelf());
    Click(Menu("RateUsPopUp/Panel/Later"));
    EXPECT_FALSE(popUp.ActiveSelf());

    // The pop-up stands on a canvas of its own over the menu: the keys keep to it while it shows.
    Click(Menu("Footer/RateUs"));
    Key("upArrow");
    EXPECT_EQ(SelectedName(), "Later");
    // There is nowhere to go to the left inside the pop-up, so the selection must stay and not
    // slip to the menu underneath.
    Key("leftArrow");
    EXPECT_EQ(SelectedName(), "Later");
    // Enter presses the selected button, which closes the pop-up just as the click did.
    Key("enter");
    EXPECT_FALSE(popUp.ActiveSelf());
    Key("upArrow");
    EXPECT_EQ(SelectedName(), "StartNewGame") << "back on the menu";
}

TEST_F(MainMenuTest, ChoosingRussianRetellsTheMenuAndTheRules) {
    auto& language = MenuPart<engine::ui::Dropdown>("Footer/Language");
    Click(language.GetGameObject());
    // The list is asked for only after the click that opens it, and a null list would end the test
    // here.
    ASSERT_NE(language.List(), nullptr);
    // The children follow the order of the options, English at 0 and Russian at 1; `at` throws if
    // there is no second entry.
    Click(language.List()->GetTransform().Children().at(1)->GetGameObject());
    EXPECT_EQ(MenuPart<engine::ui::Text>("StartNewGame/Label").GetText(), "Новая игра");
    EXPECT_NE(MenuPart<engine::ui::Text>("DifficultyRules").GetText().find("Призрак"), std::string::npos);
    // The closed dropdown must show the new choice too, not just the texts around it.
    EXPECT_EQ(MenuPart<engine::ui::Text>("Footer/Language/Caption").GetText(), "Русский");
}

// One row of the table: the level and the dark-mode click are what the player does, and the fields
// from `difficulty` on are what the started level must show. `name` becomes part of the test's
// name, so it holds only letters.
struct Choice {
    const char* name;
    int level;
    bool clickDark;
    const char* difficulty;
    int days;
    float speed;
    float sight;
    bool flashlight;
    std::vector<std::string> windows;
};

// The test framework finds this by argument-dependent lookup and prints the row's name; without it
// a failing row would be shown as raw bytes.
void PrintTo(const Choice& choice, std::ostream* out) {
    *out << choice.name;
}

// Joins the menu fixture to the table, so each row gets a game and an analytics log of its own.
class ChoiceTest : public MainMenuTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(ChoiceTest, TheMenusChoiceReachesTheLevelItStarts) {
    const Choice& choice = GetParam();
    // The level comes before the dark-mode click, because the extreme row needs the toggle already
    // locked when it is clicked.
    ChooseLevel(choice.level);
    if (choice.clickDark)
        Click(Menu("DarkMode"));
    Click(Menu("StartNewGame"));
    ASSERT_TRUE(Started());

    EXPECT_THAT(analytics->events,
                ::testing::Contains(std::string("start_new_game difficulty=") + choice.difficulty));
    // The days left equal the maximum: a new game has not used up a day yet.
    EXPECT_EQ(Progress().MaxDays, choice.days);
    EXPECT_EQ(Progress().DaysLeft, choice.days);
    const std::vector<Gameplay::Enemies::Enemy*> pursuers = InActiveScene<Gameplay::Enemies::Enemy>(game);
    // Without this check a level with no pursuers would pass, as the loop below would compare
    // nothing.
    ASSERT_FALSE(pursuers.empty());
    for (const Gameplay::Enemies::Enemy* pursuer : pursuers) {
        // Adds the pursuer's name to a failure, since the same two checks run for each of them.
        SCOPED_TRACE(pursuer->GetGameObject().Name());
        EXPECT_FLOAT_EQ(pursuer->GetEnemyMovement()->MoveSpeed(), choice.speed);
        EXPECT_FLOAT_EQ(pursuer->GetPlayerDetector()->DetectionRadius(), choice.sight);
    }
    const Gameplay::Player* player = Gameplay::LevelLogic::Instance->GetPlayer();
    ASSERT_NE(player, nullptr);
    const engine::Transform* flashlight = player->GetTransform().Find("CameraTarget/FlashLight");
    // The flashlight object must exist in light and dark games alike; only its active flag tells
    // them apart.
    ASSERT_NE(flashlight, nullptr);
    EXPECT_EQ(flashlight->GetGameObject().ActiveSelf(), choice.flashlight);
    // The ghost row's list is empty, so there the check demands that no window is open.
    EXPECT_THAT(OpenWindows(), ElementsAreArray(choice.windows)) << "the ghost level opens without them";
}

// The last argument names each test after its row, as in
// Menu/ChoiceTest.TheMenusChoiceReachesTheLevelItStarts/Hard. The flashlight column shows the
// toggle at work: the easy row clicks it and expects the light on, the normal and hard rows leave
// it and expect it off.
INSTANTIATE_TEST_SUITE_P(
    Menu, ChoiceTest,
    ::testing::Values(Choice{"Ghost", 0, false, "Ghost", 5, 2.0f, 40.0f, false, {}},
                      Choice{"EasyInTheDark", 1, true, "Easy", 5, 2.0f, 20.0f, true, kOpening},
                      Choice{"Normal", 2, false, "Normal", 4, 2.5f, 25.0f, false, kOpening},
                      Choice{"Hard", 3, false, "Hard", 3, 3.0f, 25.0f, false, kOpening},
                      // The extreme level is always dark; the toggle is locked, so a click changes nothing.
                      Choice{"Extreme", 4, true, "Extreme", 1, 3.0f, 30.0f, true, kOpening}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, ASecondTapWhileTheLevelLoadsStartsNothing) {
    auto& start = MenuPart<UI::UI_Button>("StartNewGame");
    Click(start.GetGameObject());
    // The first click already locks the button, so the test has to unlock it by hand to get a
    // second click through.
    EXPECT_FALSE(start.Interactable());
    // Something gives the buttons back before the level replaces the menu (an advert turning ready
    // re-enables the rewarded one): the menu has started its game and starts no other.
    start.SetInteractable(true);
    Click(start.GetGameObject());
    auto& ghost = MenuPart<UI::UI_Button>("StartNewGhostGame");
    // The other start button is made active and clickable as well, so that a refusal can only come
    // from the menu and not from the state of the button.
    ghost.GetGameObject().SetActive(true);
    ghost.SetInteractable(true);
    Click(ghost.GetGameObject());
    ASSERT_TRUE(Started());
    // A few more frames give a second start time to show up before the counts are taken.
    game.Frames(10);

    // Counted by name alone, so a second start at another difficulty would be noticed too.
    EXPECT_EQ(Count(analytics->events, "start_new_game"), 1);
    EXPECT_EQ(game.Log().Count("scene loaded: Active_Level"), 1);
    EXPECT_EQ(Count(analytics->events, "level_loaded"), 1);
}

TEST_F(MainMenuTest, TheRewardedGhostButtonStartsTheGameWhenItsRewardComesBack) {
    // Shown in place of the start button in ghost mode when the remote switch asks for it.
    Menu("StartNewGame").SetActive(false);
    // Both buttons are switched by hand here, which puts the menu in ghost mode's rewarded form
    // without the remote switch.
    Menu("StartNewGhostGame").SetActive(true);
    auto& ghost = MenuPart<UI::UI_ButtonRewardedAd>("StartNewGhostGame");
    // The button becomes clickable only once an advert is ready, so a click before this wait would
    // do nothing.
    ASSERT_TRUE(game.RunUntil([&] { return ghost.Interactable(); })) << "an advert loads";
    Click(Menu("StartNewGhostGame"));
    EXPECT_FALSE(ghost.Interactable()) << "waiting for the advert";
    // The click alone must not start the game: after sixty frames the game loop is still not the
    // current state, and only the wait below sees it begin.
    game.Frames(60);
    EXPECT_FALSE(IsCurrent<GameLoopState>(game)) << "the advert is still running";
    ASSERT_TRUE(Started());
    // The whole event text is compared here, while Count would also accept a parameter after the
    // name.
    EXPECT_THAT(analytics->events, ::testing::Contains(std::string("rewarded_hint_reward_1")));
    EXPECT_THAT(analytics->events, ::testing::Contains(std::string("start_new_game difficulty=Ghost")));
    EXPECT_THAT(OpenWindows(), ::testing::IsEmpty()) << "a ghost game";
}

TEST_F(MainMenuTest, KeysMoveAcrossTheMenuAndEnterStartsTheGame) {
    Key("upArrow");
    EXPECT_EQ(SelectedName(), "StartNewGame") << "the first key selects the start button";
    // From bottom to top the order is start button, dark-mode toggle, slider, so each press climbs
    // one control.
    Key("upArrow");
    EXPECT_EQ(SelectedName(), "DarkMode");
    Key("upArrow");
    EXPECT_EQ(SelectedName(), "DifficultySlider");
    // On the slider the sideways keys change the value instead of moving the selection: two
    // presses take it from 0 to 2, the normal level.
    Key("rightArrow");
    Key("rightArrow");
    EXPECT_EQ(MenuPart<engine::ui::Slider>("DifficultySlider").Value(), 2.0f);
    // Two presses go back down past the toggle to the start button.
    Key("downArrow");
    Key("downArrow");
    EXPECT_EQ(SelectedName(), "StartNewGame");
    Key("enter");
    ASSERT_TRUE(Started());
    EXPECT_THAT(analytics->events, ::testing::Contains(std::string("start_new_game difficulty=Normal")));
}

TEST_F(MainMenuTest, APadMovesAcrossTheMenuAndItsSouthButtonStartsTheGame) {
    engine::input::Gamepad& pad = game.Program().Input().GetGamepad();
    // The pad returns to the centre for a frame after each push, so that pushing the same way
    // twice counts as two moves.
    const auto dpad = [&](glm::vec2 direction) {
        pad.SetDpad(direction);
        game.Frames(1);
        pad.SetDpad({0, 0});
        game.Frames(1);
    };
    dpad({0, 1});
    // The first push selects the start button and the second moves up to the toggle.
    dpad({0, 1});
    pad.SetButton("buttonSouth", true);  // the dark-mode toggle
    game.Frames(1);
    pad.SetButton("buttonSouth", false);
    game.Frames(1);
    EXPECT_TRUE(MenuPart<engine::ui::Toggle>("DarkMode").IsOn());
    dpad({0, -1});
    EXPECT_EQ(SelectedName(), "StartNewGame");
    // The button is not released before the wait: the press itself has to start the game.
    pad.SetButton("buttonSouth", true);
    game.Frames(1);
    ASSERT_TRUE(Started());
    const Gameplay::Player* player = Gameplay::LevelLogic::Instance->GetPlayer();
    ASSERT_NE(player, nullptr);
    // The flashlight shows that the dark mode set with the pad reached the level.
    EXPECT_TRUE(player->GetTransform().Find("CameraTarget/FlashLight")->GetGameObject().ActiveSelf());
}

TEST_F(MainMenuTest, AGameStartedFromTheMenuEndsBackInAFreshMenuThatKeepsTheChoice) {
    PlayTheExtremeLevelToALossAndBack();
    ASSERT_FALSE(HasFatalFailure());

    // The old menu went away with its scene, so these values show that the new one took over the
    // last choice, the lock on dark mode included.
    EXPECT_EQ(MenuPart<engine::ui::Slider>("DifficultySlider").Value(), 4.0f);
    EXPECT_TRUE(MenuPart<engine::ui::Toggle>("DarkMode").IsOn());
    EXPECT_FALSE(MenuPart<engine::ui::Toggle>("DarkMode").Interactable());
    auto& start = MenuPart<UI::UI_Button>("StartNewGame");
    EXPECT_TRUE(start.IsInteractable()) << "a fresh menu, a fresh start";
    Click(start.GetGameObject());
    ASSERT_TRUE(Started());
    // The log and the harness span both games, so the totals are two and not one.
    EXPECT_EQ(Count(analytics->events, "start_new_game"), 2);
    EXPECT_EQ(game.Log().Count("scene loaded: Active_Level"), 2);
    // The lost game had used up its only day; the new one has it back.
    EXPECT_EQ(Progress().DaysLeft, 1);
}

TEST_F(TouchMenuTest, AFingerPlaysFromTheMenuToALossAndBack) {
    PlayTheExtremeLevelToALossAndBack();
    ASSERT_FALSE(HasFatalFailure());
    // One trip loads the level once; a tap that counted twice could show up here as a second load.
    EXPECT_EQ(game.Log().Count("scene loaded: Active_Level"), 1);
    EXPECT_TRUE(MenuPart<UI::UI_Button>("StartNewGame").IsInteractable());
}

// A pad alone: the level and the start button by the pad's directions, then its south button for the
// days window and the way out of a lost game.
TEST_F(MainMenuTest, APadPlaysFromTheMenuToALossAndBack) {
    engine::input::Gamepad& pad = game.Program().Input().GetGamepad();
    // Holds a button for one frame and leaves it up for the next, so each call is one press.
    const auto press = [&](const char* button) {
        pad.SetButton(button, true);
        game.Frames(1);
        pad.SetButton(button, false);
        game.Frames(1);
    };
    const auto dpad = [&](glm::vec2 direction, int times) {
        for (int i = 0; i < times; ++i) {
            pad.SetDpad(direction);
            game.Frames(1);
            pad.SetDpad({0, 0});
            game.Frames(1);
        }
    };
    // Three pushes: the first selects the start button, the second the toggle, the third the
    // slider.
    dpad({0, 1}, 3);
    ASSERT_EQ(SelectedName(), "DifficultySlider");
    dpad({1, 0}, 4);   // the extreme level: one day
    dpad({0, -1}, 1);  // past the dark-mode toggle, which the extreme level locks on
    ASSERT_EQ(SelectedName(), "StartNewGame");
    press("buttonSouth");
    ASSERT_TRUE(Started());
    game.Frames(30);
    // No direction is pushed first: the south button alone has to work the days window's continue.
    press("buttonSouth");
    ASSERT_TRUE(game.RunUntil([&] { return OpenWindows().empty(); }, 300)) << "continue";

    Gameplay::LevelLogic::Instance->GetPlayer()->CatchPlayer(3);
    // Waits for the fail window as the only open one, so the next press cannot go to another
    // window.
    ASSERT_TRUE(game.RunUntil([&] { return OpenWindows() == std::vector<std::string>{"GameFail"}; }, 900));
    game.Frames(30);
    press("buttonSouth");
    // The test ends once the menu's scene is active; it does not check the new menu's contents.
    EXPECT_TRUE(game.RunUntil([&] { return game.SceneIsActive("MainMenu"); }));
}

}  // namespace
}  // namespace play_test
