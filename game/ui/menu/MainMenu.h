#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/infrastructure/GameLogic.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/ui/buttons/UI_Button.h"
#include "game/ui/buttons/UI_ButtonRewardedAd.h"

namespace Quorvane::UI {

// The main menu's own controller: starts a new game from the start button or from the ghost level's
// rewarded button, opens the rate-the-game pop-up and shows the version. One start per visit: the
// menu is left once the level loads, and a second start meanwhile would send a second game start.
class MainMenu final : public engine::Component {
public:
    void Construct(Infrastructure::GameLogic& gameLogic, GameAnalytics::AnalyticsService& analyticsService) {
        _gameLogic = &gameLogic;
        _analyticsService = &analyticsService;
    }

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void StartNewGame();
    void StartNewGhostGameRewarded(const std::string& name);
    void OnClickRateUsButton();

    static void Describe(engine::data::Fields<MainMenu>& fields) {
        fields.Add("_versionText", &MainMenu::_versionText)
            .Add("_rateUsButton", &MainMenu::_rateUsButton)
            .Add("_startNewGameButton", &MainMenu::_startNewGameButton)
            .Add("_startNewGhostGameRewardedButton", &MainMenu::_startNewGhostGameRewardedButton);
    }

private:
    engine::Handle<engine::ui::Text> _versionText;
    engine::Handle<engine::ui::Button> _rateUsButton;
    engine::Handle<UI_Button> _startNewGameButton;
    engine::Handle<UI_ButtonRewardedAd> _startNewGhostGameRewardedButton;
    Infrastructure::GameLogic* _gameLogic = nullptr;
    GameAnalytics::AnalyticsService* _analyticsService = nullptr;

    engine::Event<>::Token _startListener = 0;
    engine::Event<std::string>::Token _ghostStartListener = 0;
    engine::Event<>::Token _rateUsListener = 0;
    bool _gameStarted = false;
};

}  // namespace Quorvane::UI
