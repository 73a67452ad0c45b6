/*
 * Connects three buttons to their handlers while the menu is enabled and leads both ways of
 * starting a game into StartNewGame. OnEnable stores a token for each button it finds and
 * OnDisable hands it back, so showing the menu again does not double the handlers. A start reports
 * to analytics and then loads the level, using the services Construct supplied.
 */
#include "game/ui/menu/MainMenu.h"

#include "engine/core/Log.h"
#include "game/framework/ApplicationSettings.h"
#include "game/ui/popups/PopUpEnabler.h"

namespace Quorvane::UI {

void MainMenu::OnEnable() {
    if (UI_Button* button = _startNewGameButton.Get())
        _startListener = button->OnClickEvent.Subscribe([this] { StartNewGame(); });
    if (UI_ButtonRewardedAd* button = _startNewGhostGameRewardedButton.Get()) {
        _ghostStartListener = button->OnRewardReceivedEvent.Subscribe(
            [this](const std::string& name) { StartNewGhostGameRewarded(name); });
    }
    if (engine::ui::Button* button = _rateUsButton.Get())
        _rateUsListener = button->onClick.Subscribe([this] { OnClickRateUsButton(); });
}

void MainMenu::OnStart() {
    if (engine::ui::Text* version = _versionText.Get())
        version->SetText("ver " + std::string(Latchkey::kApplication.version));
}

void MainMenu::OnDisable() {
    if (UI_Button* button = _startNewGameButton.Get())
        button->OnClickEvent.Unsubscribe(_startListener);
    if (UI_ButtonRewardedAd* button = _startNewGhostGameRewardedButton.Get())
        button->OnRewardReceivedEvent.Unsubscribe(_ghostStartListener);
    if (engine::ui::Button* button = _rateUsButton.Get())
        button->onClick.Unsubscribe(_rateUsListener);
}

void MainMenu::StartNewGame() {
    // The buttons go deaf, but a reward or a re-enabled button could still call in before the level
    // replaces the menu.
    if (_gameStarted)
        return;
    // Set before the services are checked and not cleared in this class, so a start that fails for
    // want of them cannot be repeated either.
    _gameStarted = true;
    if (UI_Button* button = _startNewGameButton.Get())
        button->SetInteractable(false);
    if (UI_ButtonRewardedAd* button = _startNewGhostGameRewardedButton.Get())
        button->SetInteractable(false);
    // Both are checked together, so no game start is reported when there is no game logic to load
    // the level.
    if (!_gameLogic || !_analyticsService) {
        engine::Log::Error("MainMenu on '" + GetGameObject().Name() + "' was not injected; no game starts");
        return;
    }
    _analyticsService->OnStartNewGame();
    _gameLogic->LoadLevel();
}

// The name is ignored and nothing here selects the ghost level: this is the same start as the
// ordinary button's.
void MainMenu::StartNewGhostGameRewarded(const std::string& /*name*/) {
    StartNewGame();
}

void MainMenu::OnClickRateUsButton() {
    if (PopUpEnabler* popUps = PopUpEnabler::Instance.Get())
        popUps->ShowRateUsPopUp();
}

}  // namespace Quorvane::UI
