/*
 * Opens, closes and clicks the game's windows in a running program and reads the outcome from
 * three places: the time scale, the canvas group and the windows left in the active scene. The
 * fixture tests start in the main menu on a copy of the assets that holds three extra windows,
 * while the level tests start a level on the game's own assets. Windows come from WindowService,
 * and time passes only as the tests run frames, so every wait is chosen against the 0.3 s fades or
 * an auto-close delay. Checks made directly after CloseWindow, with no frame between, show what
 * closing does at once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/loc/Localization.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/framework/tools/TimeMediator.h"
#include "game/level/progress/LevelProgressService.h"
#include "game/ui/services/UIFactory.h"
#include "game/ui/services/WindowService.h"
#include "game/ui/windows/GotchaWindow.h"
#include "game/ui/windows/PopupWindow.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using namespace Quorvane;
using test_support::GameHarness;
using UI::Windows::GotchaWindow;
using UI::Windows::PopupWindow;
using UI::Windows::WindowBase;
using UI::Windows::WindowId;

// Fixed step in seconds for the timed waits. 20 of these frames make 0.4 s, enough to outlast a
// 0.3 s fade.
constexpr float kFrame = 0.02f;

// The game's windows, and three more under ids the game leaves free: one that never pauses and
// closes itself after the default delay, a pop-up stored inactive that closes itself after 1 s of game
// time, and one whose button (the submit key's shortcut) opens the days window, beside a toggle.
void AddTestWindows(const AssetCopy& assets) {
    // "w" is the window's own id, so its components refer to each other through it. _delay is left
    // out on purpose: the real-time auto-close test relies on the default of 3 s.
    assets.Write("Resources/UI/Windows/TestNoPause.json", R"({
      "name": "NoPause", "id": "w",
      "components": [{"type": "CanvasGroup"},
                     {"type": "WindowBase", "fields": {"CanvasGroup": {"ref": "w"}, "_setPause": false}},
                     {"type": "AutoCloseForWindow", "fields": {"_window": {"ref": "w"}}}]})");
    // _setPause is not given, so this window pauses the game once shown, which the game-time
    // auto-close test needs. The 0.5 start scale and the 1 s delay are the numbers the pop-up
    // tests count on; change them together.
    assets.Write("Resources/UI/Windows/TestPopup.json", R"({
      "name": "Popup", "id": "w", "active": false,
      "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "CanvasGroup"},
        {"type": "PopupWindow", "fields": {"CanvasGroup": {"ref": "w"}, "_okButton": {"ref": "w/Ok"},
                                           "_cancelButton": {"ref": "w/Cancel"}, "_windowPanel": {"ref": "w"},
                                           "_initialScale": 0.5}},
        {"type": "AutoCloseForWindow", "fields": {"_delay": 1, "_isUnscaledTime": false, "_window": {"ref": "w"}}}],
      "children": [
        {"name": "Ok", "components": [
          {"type": "RectTransform", "fields": {"anchoredPosition": [-200, 0]}}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "Cancel", "components": [
          {"type": "RectTransform", "fields": {"anchoredPosition": [200, 0]}}, {"type": "Image"}, {"type": "Button"}]}]})");
    // The submit key has two possible takers here, the shortcut on OpenGotcha and whichever
    // control is selected. _setPause is off, so any pause seen while this window is up comes from
    // another one.
    assets.Write("Resources/UI/Windows/TestOpener.json", R"({
      "name": "Opener", "id": "w",
      "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "CanvasGroup"},
        {"type": "WindowBase", "fields": {"CanvasGroup": {"ref": "w"}, "_setPause": false}}],
      "children": [
        {"name": "OpenGotcha", "components": [
          {"type": "RectTransform", "fields": {"anchoredPosition": [0, 300]}}, {"type": "Image"},
          {"type": "OpenWindowButton", "fields": {"_windowId": "Gotcha"}},
          {"type": "ClickShortcut", "fields": {"_action": "Submit"}}]},
        {"name": "Flag", "components": [
          {"type": "RectTransform", "fields": {"anchoredPosition": [0, 0]}}, {"type": "Image"}, {"type": "Toggle"}]},
        {"name": "Exit", "components": [
          {"type": "RectTransform", "fields": {"anchoredPosition": [0, -300]}}, {"type": "Image"},
          {"type": "ExitToMainMenuButton"}]}]})");
    // Borrowed ids: AreYouSure opens the window that never pauses, Settings the pop-up and
    // MainMenu the opener. An id without a row here opens nothing, so a window used by a fixture
    // test needs its row in this table.
    assets.Write("Resources/StaticData/UI/WindowStaticData.json", R"({
      "type": "WindowStaticData", "fields": {"Configs": [
        {"WindowId": "Gotcha", "Template": {"template": "UI/Windows/Gotcha"}},
        {"WindowId": "GameWin", "Template": {"template": "UI/Windows/GameWin"}},
        {"WindowId": "GameFail", "Template": {"template": "UI/Windows/GameFail"}},
        {"WindowId": "BlackBacking", "Template": {"template": "UI/Windows/BlackBacking"}},
        {"WindowId": "AreYouSure", "Template": {"template": "UI/Windows/TestNoPause"}},
        {"WindowId": "Settings", "Template": {"template": "UI/Windows/TestPopup"}},
        {"WindowId": "MainMenu", "Template": {"template": "UI/Windows/TestOpener"}}]}})");
}

// The main menu with its interface roots, game time running and a game of `days` days.
class WindowsTest : public ::testing::Test {
protected:
    // Time is set running so that each test starts from a scale of 1 and a later 0 can only come
    // from a pause made in the test. The progress has to be there before a Gotcha window opens, as
    // that window shows its days left.
    void SetUp() override {
        ASSERT_TRUE(game.StartToMainMenu());
        Tools::TimeMediator::Unpause();
        game.Resolve<Services::LevelProgress::LevelProgressService>().SetProgress(
            std::make_shared<Data::LocalPlayerProgress>(3));
    }

    // Gives null for an id that has no row in the window table.
    WindowBase* Open(WindowId id) { return game.Resolve<UI::Services::WindowService>().Open(id); }
    float Scale() { return Tools::TimeMediator::GetTimeScale(); }
    // Adding a half rounds to the nearest whole frame, where a plain cast could lose one to float
    // division: 0.26 s gives 13 frames, 0.1 s gives 5.
    void Seconds(float seconds) { game.Frames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    std::vector<WindowBase*> Windows() { return InActiveScene<WindowBase>(game); }
    // The name may be a path below the window, such as "Panel/Continue".
    engine::GameObject& Child(WindowBase& window, std::string_view name) {
        engine::Transform* child = window.GetTransform().Find(name);
        EXPECT_NE(child, nullptr) << name;
        return child->GetGameObject();
    }

    AssetCopy assets;
    // Members are initialised in the order they are declared, so this dummy flag gets the files
    // written after the copy exists and before the harness starts the game on it. Moving it below
    // `game` would start the program without the test windows.
    const bool windowsAdded = (AddTestWindows(assets), true);
    GameHarness game{assets.Dir()};
};

TEST_F(WindowsTest, PausesOnlyOnceTheFadeInHasEndedAndResumesTheMomentItCloses) {
    WindowBase* window = Open(WindowId::Gotcha);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTransform().Parent(), game.Resolve<UI::Services::UIFactory>().UIRoot());
    EXPECT_TRUE(window->CanvasGroup->BlocksRaycasts());
    // 13 frames reach 0.26 s of the 0.3 s fade; the 3 frames run next bring it to 0.32 s, just
    // past the end.
    Seconds(0.26f);
    EXPECT_EQ(Scale(), 1.0f) << "still fading in";
    EXPECT_LT(window->CanvasGroup->Alpha(), 1.0f);
    Seconds(0.06f);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(window->CanvasGroup->Alpha(), 1.0f);

    // The window is destroyed during the wait below, after which the raw pointer must not be used.
    // The handle can still be asked and turns false.
    const engine::Handle<WindowBase> handle(window);
    window->CloseWindow();
    EXPECT_EQ(Scale(), 1.0f) << "resumed before the fade-out";
    EXPECT_FALSE(window->CanvasGroup->BlocksRaycasts());
    Seconds(0.4f);
    EXPECT_FALSE(handle) << "destroyed at the end of the fade-out";
}

TEST_F(WindowsTest, ClosingDuringTheFadeInLeavesGameTimeRunning) {
    WindowBase* window = Open(WindowId::Gotcha);
    Seconds(0.1f);
    window->CloseWindow();
    // Far longer than the whole fade-in, so a pause still pending from the interrupted opening
    // would show up.
    Seconds(1.0f);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(Windows().empty());
}

TEST_F(WindowsTest, AWindowThatDoesNotAskNeverTouchesGameTime) {
    // Both directions are tried: closing must not resume a game that something else paused, and
    // opening must not pause a running one.
    Tools::TimeMediator::Pause();
    WindowBase* window = Open(WindowId::AreYouSure);
    Seconds(0.5f);
    EXPECT_EQ(window->CanvasGroup->Alpha(), 1.0f) << "fades in on real time while paused";
    window->CloseWindow();
    EXPECT_EQ(Scale(), 0.0f);
    Tools::TimeMediator::Unpause();
    Open(WindowId::AreYouSure);
    Seconds(0.5f);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(WindowsTest, TheFirstOfTwoPausingWindowsToCloseResumesGameTime) {
    WindowBase* first = Open(WindowId::Gotcha);
    WindowBase* second = Open(WindowId::Gotcha);
    ASSERT_NE(first, second) << "every open makes a new copy";
    Seconds(0.5f);
    EXPECT_EQ(Scale(), 0.0f);
    // Pauses are not counted per window: this close sets the scale back to 1 although the second
    // window is still open.
    first->CloseWindow();
    EXPECT_EQ(Scale(), 1.0f);
    Seconds(0.5f);
    EXPECT_EQ(Windows().size(), 1u);
}

TEST_F(WindowsTest, AWindowDestroyedWithItsSceneDuringTheFadeInNeverPauses) {
    Open(WindowId::Gotcha);
    Seconds(0.1f);
    game.Engine().Scenes().LoadSceneAsync("MainMenu");
    // The load is asynchronous, so the old scene's window goes some frames later. The second that
    // follows would expose a fade-in that outlived its window and still paused the game.
    ASSERT_TRUE(game.RunUntil([&] { return Windows().empty(); }));
    Seconds(1.0f);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(WindowsTest, NoneAndIdsWithoutARowOpenNothing) {
    // 77 stands for an id with no row in the table.
    for (WindowId id : {WindowId::None, static_cast<WindowId>(77)})
        EXPECT_EQ(Open(id), nullptr);
    game.Frames(2);
    EXPECT_TRUE(Windows().empty());
}

TEST_F(WindowsTest, AnInactiveTemplateIsInitialisedAtItsFirstActivationBeforeItShows) {
    // Initialize hides the group and stops its input; it must run before the open sequence turns input on.
    WindowBase* popup = Open(WindowId::Settings);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    // No frame has run since Open, so these values show the order within the call: the hidden
    // state and the 0.5 scale are set first, and input is turned on after them.
    EXPECT_TRUE(popup->CanvasGroup->BlocksRaycasts());
    EXPECT_EQ(popup->CanvasGroup->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(popup->GetTransform().LocalScale().x, 0.5f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(popup->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(WindowsTest, AutoCloseOnGameTimeWaitsWhileItsOwnWindowPausesTheGame) {
    WindowBase* popup = Open(WindowId::Settings);
    // The window pauses the game at 0.3 s, so only that part of the 0.9 s counts. After the
    // resume, 0.6 s brings the count to 0.9 s and a further 0.2 s to 1.1 s, past the delay of 1 s.
    Seconds(0.9f);
    EXPECT_TRUE(popup->CanvasGroup->BlocksRaycasts()) << "only the 0.3 s of the fade-in counted";
    Tools::TimeMediator::Unpause();
    Seconds(0.6f);
    EXPECT_TRUE(popup->CanvasGroup->BlocksRaycasts());
    Seconds(0.2f);
    EXPECT_FALSE(popup->CanvasGroup->BlocksRaycasts()) << "closing after 1 s of game time";
}

TEST_F(WindowsTest, AutoCloseByDefaultCountsRealTimeSoItClosesWhileTheGameIsPaused) {
    Tools::TimeMediator::Pause();
    WindowBase* window = Open(WindowId::AreYouSure);
    const engine::Handle<WindowBase> handle(window);
    // 2.9 s is just short of the default 3 s, and the next 0.2 s passes it. The last 0.4 s covers
    // the fade-out, at whose end the window is destroyed.
    Seconds(2.9f);
    EXPECT_TRUE(window->CanvasGroup->BlocksRaycasts());
    Seconds(0.2f);
    EXPECT_FALSE(window->CanvasGroup->BlocksRaycasts()) << "closing 3 s of real time after it opened";
    Seconds(0.4f);
    EXPECT_FALSE(handle);
}

// The panel grows to full size as it shows and shrinks back towards its initial scale (0.5) with an
// exponential ease-out as it hides: 97 percent of the way at half the 0.3 s fade-out.
TEST_F(WindowsTest, APopupPanelScalesBackWhenHidden) {
    WindowBase* popup = Open(WindowId::Settings);
    Seconds(0.3f);
    ASSERT_FLOAT_EQ(popup->GetTransform().LocalScale().x, 1.0f);
    popup->CloseWindow();
    // 8 frames are 0.16 s, or 0.53 of the fade-out. The ease leaves 2^(-10 * 0.53), about 0.025,
    // of the way, so the scale is near 0.5 + 0.5 * 0.025 = 0.512, within the tolerance.
    Seconds(0.16f);
    EXPECT_NEAR(popup->GetTransform().LocalScale().x, 0.51f, 0.01f);
    EXPECT_FLOAT_EQ(popup->GetTransform().LocalScale().y, popup->GetTransform().LocalScale().x);
}

TEST_F(WindowsTest, PopupButtonsCloseWithTheChoice) {
    for (const bool confirm : {true, false}) {
        auto* popup = static_cast<PopupWindow*>(Open(WindowId::Settings));
        // A list rather than a flag, so that a choice reported twice fails the comparison as well
        // as a wrong one.
        std::vector<bool> choices;
        popup->OnConfirmed.Subscribe([&](bool choice) { choices.push_back(choice); });
        Seconds(0.3f);
        Click(Child(*popup, confirm ? "Ok" : "Cancel"), engine::ui::PointerButton::Left);
        EXPECT_EQ(choices, std::vector<bool>{confirm});
        EXPECT_EQ(popup->IsConfirmed(), confirm);
        EXPECT_EQ(Scale(), 1.0f);
        // Lets the fade-out finish, so the next pass starts with no window left over.
        Seconds(0.4f);
        EXPECT_TRUE(Windows().empty());
    }
}

TEST_F(WindowsTest, AnOpenWindowButtonAnswersOnlyThePrimaryButtonWhileItsWindowTakesInput) {
    WindowBase* opener = Open(WindowId::MainMenu);
    Seconds(0.3f);
    engine::GameObject& openGotcha = Child(*opener, "OpenGotcha");
    for (auto button : {engine::ui::PointerButton::Right, engine::ui::PointerButton::Middle})
        Click(openGotcha, button);
    EXPECT_TRUE(InActiveScene<GotchaWindow>(game).empty());
    Click(openGotcha, engine::ui::PointerButton::Left);
    EXPECT_EQ(InActiveScene<GotchaWindow>(game).size(), 1u);
    InActiveScene<GotchaWindow>(game).front()->CloseWindow();
    // The closed Gotcha window must be gone before the last check, which expects to find none.
    Seconds(0.4f);

    // A closing window lets the pointer through at once.
    opener->CloseWindow();
    // Clicked with no frame after CloseWindow, while the opener still exists and is fading out.
    Click(openGotcha, engine::ui::PointerButton::Left);
    EXPECT_TRUE(InActiveScene<GotchaWindow>(game).empty());
}

TEST(WindowsInALevelTest, TheExitButtonOfAFinishedGameLeavesForTheMainMenuOnAPrimaryClick) {
    GameHarness game;
    ASSERT_TRUE(game.StartToMainMenu());
    ASSERT_TRUE(StartLevel(game));
    WindowBase* fail = game.Resolve<UI::Services::WindowService>().Open(WindowId::GameFail);
    ASSERT_NE(fail, nullptr);
    game.Frames(20, kFrame);
    const engine::GameObject& exit = fail->GetTransform().Find("ExitToMainMenu")->GetGameObject();
    Click(exit, engine::ui::PointerButton::Right);
    // Gives a wrongly accepted right click time to begin leaving before the scene is checked.
    game.Frames(3, kFrame);
    ASSERT_TRUE(game.SceneIsActive("Active_Level"));
    Click(exit);
    EXPECT_TRUE(game.RunUntil([&] { return game.SceneIsActive("MainMenu"); }));
}

TEST(WindowsInALevelTest, TheSubmitKeyPressesTheOneButtonOfTheDaysAndTheWinWindows) {
    GameHarness game;
    ASSERT_TRUE(game.StartToMainMenu());
    ASSERT_TRUE(StartLevel(game));
    // Windows that are open after the level's start are closed first, so the empty check below
    // speaks only of the window opened here.
    ASSERT_TRUE(CloseWindows(game));
    auto& windows = game.Resolve<UI::Services::WindowService>();
    windows.Open(WindowId::Gotcha);
    game.Frames(20, kFrame);
    PressKey(game, "enter");
    game.Frames(20, kFrame);
    EXPECT_TRUE(InActiveScene<WindowBase>(game).empty()) << "continue";
    windows.Open(WindowId::GameWin);
    game.Frames(20, kFrame);
    PressKey(game, "enter");
    EXPECT_TRUE(game.RunUntil([&] { return game.SceneIsActive("MainMenu"); })) << "main menu";
}

// The pad's way out of a finished game: the exit is selected by a direction and pressed by submit.
TEST(WindowsInALevelTest, TheKeysSelectAndPressTheExitOfAFinishedGame) {
    GameHarness game;
    ASSERT_TRUE(game.StartToMainMenu());
    ASSERT_TRUE(StartLevel(game));
    ASSERT_TRUE(CloseWindows(game));
    game.Resolve<UI::Services::WindowService>().Open(WindowId::GameWin);
    game.Frames(20, kFrame);
    PressKey(game, "downArrow");
    ASSERT_EQ(SelectedName(), "ExitToMainMenu");
    PressKey(game, "enter");
    EXPECT_TRUE(game.RunUntil([&] { return game.SceneIsActive("MainMenu"); }));
}

// One press clicks one control: with a control selected by the keys the submit key presses it, and
// the shortcut for that key stands back; with nothing selected the shortcut answers.
TEST_F(WindowsTest, TheSubmitKeyPressesTheSelectedControlAndNotAlsoTheShortcutForIt) {
    WindowBase* opener = Open(WindowId::MainMenu);
    Seconds(0.4f);
    PressKey(game, "downArrow");
    ASSERT_EQ(SelectedName(), "Flag");
    PressKey(game, "enter");
    // Off at the start, so being on also shows that the key did not press the toggle twice.
    EXPECT_TRUE(Child(*opener, "Flag").GetComponent<engine::ui::Toggle>()->IsOn());
    EXPECT_TRUE(InActiveScene<GotchaWindow>(game).empty());

    // Without this the next submit would go to Flag again and not to the shortcut.
    game.Engine().GetWorld().FindObjectOfType<engine::ui::EventSystem>()->SetSelectedGameObject(nullptr);
    PressKey(game, "enter");
    EXPECT_EQ(InActiveScene<GotchaWindow>(game).size(), 1u);
}

TEST_F(WindowsTest, TheCloseButtonClosesOnlyWhileInteractable) {
    auto* gotcha = static_cast<GotchaWindow*>(Open(WindowId::Gotcha));
    // The fade-in has to be over and the game paused, because the time scale is what tells below
    // whether the click closed the window: 0 while open, 1 as soon as it closes.
    Seconds(0.4f);
    engine::GameObject& close = Child(*gotcha, "Panel/Continue");
    close.GetComponent<engine::ui::Button>()->SetInteractable(false);
    Click(close, engine::ui::PointerButton::Left);
    EXPECT_EQ(Scale(), 0.0f);
    close.GetComponent<engine::ui::Button>()->SetInteractable(true);
    Click(close, engine::ui::PointerButton::Left);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(WindowsTest, TheDaysWindowShowsTheDaysLeftOrTheLastDayTextInTheLocaleOfItsOpening) {
    auto& progress = *game.Resolve<Services::LevelProgress::LevelProgressService>().Progress();
    auto* localization = game.Engine().Service<engine::loc::Localization>();
    ASSERT_NE(localization, nullptr);
    // Set before any window opens, since the text is read at opening.
    localization->Settings().SetSelectedLocale("en");

    // Changes the progress object the service already holds, so the next window opened sees it.
    progress.DaysLeft = 2;
    auto* twoDays = static_cast<GotchaWindow*>(Open(WindowId::Gotcha));
    const engine::ui::Text& count = *Child(*twoDays, "Panel/DaysCount").GetComponent<engine::ui::Text>();
    EXPECT_EQ(count.GetText(), "2");
    EXPECT_TRUE(count.GetGameObject().ActiveSelf());
    EXPECT_EQ(twoDays->BodyText->GetText(), localization->GetString("UI", "gotcha/days_left"));

    progress.DaysLeft = 1;
    auto* lastDay = static_cast<GotchaWindow*>(Open(WindowId::Gotcha));
    EXPECT_FALSE(Child(*lastDay, "Panel/DaysCount").ActiveSelf());
    const std::string lastDayText = localization->GetString("UI", "gotcha/last_day");
    // Keeps the comparison below from passing on two empty strings.
    EXPECT_FALSE(lastDayText.empty());
    EXPECT_EQ(lastDay->BodyText->GetText(), lastDayText);

    localization->Settings().SetSelectedLocale("ru");
    game.Frames(1);
    EXPECT_EQ(lastDay->BodyText->GetText(), lastDayText) << "read once, at open";
    // Shows that the two locales really differ here; otherwise the unchanged text above would
    // prove nothing.
    EXPECT_NE(localization->GetString("UI", "gotcha/last_day"), lastDayText);
}

}  // namespace
}  // namespace play_test
