/*
 * Drives a level's pause panel with keys, a pad button and the pointer, and checks after each step
 * whether the panel shows, which windows exist and how fast time runs. The fixture starts the
 * level, then closes its windows and waits for the loading curtain to go, so each test begins in
 * open play. From there a test pauses and goes on to the settings or to the question before
 * leaving. Seconds gives windows and late controls time to appear or go. The time scale is read
 * from TimeMediator: 0 while paused and 1 in play.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/PreferenceStore.h"
#include "game/framework/tools/TimeMediator.h"
#include "game/player/Player.h"
#include "game/ui/services/WindowService.h"
#include "game/ui/windows/PopupWindow.h"
#include "game/ui/windows/SettingsWindow.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using Quorvane::Tools::TimeMediator;
using Quorvane::UI::Windows::WindowBase;
using Quorvane::UI::Windows::WindowId;

// The test room's level with its starting windows closed: the player plays, the pause panel is hidden.
class PauseTest : public ::testing::Test {
protected:
    // EXPECT is used because the framework's fatal assertions cannot stand in a constructor.
    PauseTest() : game(room.Dir(), "Active_Level") {
        EXPECT_TRUE(game.RunUntil(
            [this] {
                // The player's object is the sign that the level has been built; only then are
                // there windows to close.
                return game.Engine().GetWorld().FindObjectOfType<Quorvane::Gameplay::Player>() != nullptr;
            },
            900));
        EXPECT_TRUE(CloseWindows(game));
        EXPECT_TRUE(CurtainGone(game));
        game.Frames(5);
    }

    engine::GameObject& Hud(const std::string& path) {
        engine::GameObject* found = FindInActiveScene(game, "LevelInterface/HUD/" + path);
        // A reference has to be returned, so a wrong path throws, and the framework reports that
        // as this test's failure.
        if (!found)
            throw std::runtime_error("no " + path + " in the heads-up display");
        return *found;
    }
    bool PanelShown() { return Hud("PausePanel").ActiveSelf(); }
    float Scale() { return TimeMediator::GetTimeScale(); }
    engine::platform::PreferenceStore& Preferences() {
        return *game.Engine().Service<engine::platform::PreferenceStore>();
    }
    template <class W>
    std::vector<W*> Open() {
        // Asked for WindowBase, this finds windows of the derived kinds too; asked for
        // SettingsWindow, only the settings.
        return InActiveScene<W>(game);
    }
    // Sixty frames make a second. The added half rounds to the nearest frame, so 0.4 seconds is 24
    // frames even if the product falls just short of 24.
    void Seconds(float seconds) { game.Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Declared before the game, so the room's files exist before the game starts from them and
    // outlast it.
    TestRoomAssets room;
    test_support::GameHarness game;
};

TEST_F(PauseTest, TheMenuKeyPausesAndResumesAndTheWayOutComesInLate) {
    PressKey(game, "escape");
    ASSERT_TRUE(PanelShown()) << "escape is also the cancel key: one press clicks one control";
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(Hud("PausePanel/MainMenu").ActiveSelf());
    // The way out appears although the time scale is 0, so its delay does not wait for game time
    // to run.
    Seconds(1.6f);
    EXPECT_TRUE(Hud("PausePanel/MainMenu").ActiveSelf());

    PressKey(game, "escape");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Scale(), 1.0f);
    // Resuming hides the way out again along with the panel.
    EXPECT_FALSE(Hud("PausePanel/MainMenu").ActiveSelf());
}

TEST_F(PauseTest, ThePauseButtonAndResumeAnswerThePointer) {
    Click(Hud("PauseButton"));
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Scale(), 0.0f);
    Click(Hud("PausePanel/Resume"));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(PauseTest, AWindowOverTheDisplayTakesTheKeysFirst) {
    // Opened straight through the service, since the fixture has closed the level's own days
    // window.
    game.Resolve<Quorvane::UI::Services::WindowService>().Open(WindowId::Gotcha);
    Seconds(0.4f);
    auto& gamepad = game.Program().Input().GetGamepad();
    // Escape would also act as the cancel key; the pad's start button asks for the pause and
    // nothing else.
    gamepad.SetButton("start", true);  // the menu button alone
    game.Frames(1);
    gamepad.SetButton("start", false);
    game.Frames(2);
    EXPECT_FALSE(PanelShown()) << "the days window covers the pause button";
    EXPECT_EQ(Open<WindowBase>().size(), 1u);

    PressKey(game, "escape");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Scale(), 1.0f) << "its continue button took the cancel key";
    Seconds(0.4f);
    EXPECT_TRUE(Open<WindowBase>().empty());
}

TEST_F(PauseTest, TheSettingsOpenedFromThePanelLeaveTheGamePausedWhenTheyClose) {
    PressKey(game, "escape");
    Click(Hud("PausePanel/Settings"));
    ASSERT_EQ(Open<Quorvane::UI::Windows::SettingsWindow>().size(), 1u);
    Seconds(0.4f);
    // With the settings on top, escape must close them and leave the panel and the stopped time
    // beneath as they were.
    PressKey(game, "escape");
    Seconds(0.4f);
    EXPECT_TRUE(Open<WindowBase>().empty()) << "the cancel key closed the settings";
    EXPECT_TRUE(PanelShown()) << "the settings covered the resume button";
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(PauseTest, LeavingForTheMainMenuIsConfirmedFirstAndSetsTimeRunning) {
    PressKey(game, "escape");
    Seconds(1.6f);
    Click(Hud("PausePanel/MainMenu"));
    ASSERT_EQ(Open<Quorvane::UI::Windows::PopupWindow>().size(), 1u);
    Seconds(0.4f);
    // Here the cancel key means no, so the game has to stay paused in the same level.
    PressKey(game, "escape");
    Seconds(0.4f);
    EXPECT_TRUE(Open<WindowBase>().empty()) << "no: the question closes";
    EXPECT_TRUE(PanelShown());

    // The first question is gone, so leaving has to be asked for again before enter can say yes.
    Click(Hud("PausePanel/MainMenu"));
    Seconds(0.4f);
    PressKey(game, "enter");
    ASSERT_TRUE(game.RunUntil([&] { return game.SceneIsActive("MainMenu"); }));
    // A scale left at 0 would stop the menu's time as well.
    EXPECT_EQ(Scale(), 1.0f) << "the panel went with its scene";
}

// Keys alone, as a pad's player has them: the panel's controls one under the other, a setting changed
// in the settings it opens, and the way out through its question.
TEST_F(PauseTest, TheKeysReachThePanelsControlsTheSettingsAndTheWayOut) {
    PressKey(game, "escape");
    Seconds(1.6f);  // the way out comes in
    PressKey(game, "downArrow");
    EXPECT_EQ(SelectedName(), "Resume") << "the first key selects the top control";
    PressKey(game, "downArrow");
    EXPECT_EQ(SelectedName(), "Settings");
    PressKey(game, "enter");
    ASSERT_EQ(Open<Quorvane::UI::Windows::SettingsWindow>().size(), 1u);
    Seconds(0.4f);
    PressKey(game, "downArrow");
    EXPECT_EQ(SelectedName(), "Music") << "the window over the panel keeps the keys";
    // The fallback of -1 lies below a volume of zero or more, so the comparison also holds if
    // nothing was stored before.
    const float music = Preferences().GetFloat("MusicVolume", -1.0f);
    PressKey(game, "rightArrow");
    EXPECT_GT(Preferences().GetFloat("MusicVolume", -1.0f), music);
    PressKey(game, "downArrow");
    EXPECT_EQ(SelectedName(), "Sound");
    PressKey(game, "escape");
    Seconds(0.4f);
    ASSERT_TRUE(Open<WindowBase>().empty());

    PressKey(game, "downArrow");
    PressKey(game, "downArrow");
    PressKey(game, "downArrow");
    EXPECT_EQ(SelectedName(), "MainMenu");
    PressKey(game, "enter");
    ASSERT_EQ(Open<Quorvane::UI::Windows::PopupWindow>().size(), 1u);
    Seconds(0.4f);
    // The question's answers stand side by side, so a sideways key reaches the yes.
    PressKey(game, "leftArrow");
    EXPECT_EQ(SelectedName(), "Yes");
    PressKey(game, "enter");
    ASSERT_TRUE(game.RunUntil([&] { return game.SceneIsActive("MainMenu"); }));
}

}  // namespace
}  // namespace play_test
