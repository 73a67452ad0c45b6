#pragma once

#include "engine/core/Component.h"
#include "game/framework/staticdata/StaticDataService.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/level/progress/LevelProgressService.h"
#include "game/services/ads/AdsService.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/ui/services/WindowService.h"

namespace Quorvane::Infrastructure {
class GameLogic;
}

namespace Quorvane::Gameplay {

// The controller of one game in the level scene; the game's loop comes with the level's own step.
class LevelLogic final : public engine::Component {
public:
    inline static engine::Handle<LevelLogic> Instance;

    void OnCreate() override { Instance = this; }

    void Construct(Infrastructure::GameLogic& gameLogic, UI::Services::WindowService& windowService,
                   Services::LevelProgress::LevelProgressService& levelProgressService,
                   Ads::ServiceAds::AdsService& adsService, GameAnalytics::AnalyticsService& analyticsService,
                   Difficulty::DifficultyLevelProvider& difficultyLevelProvider,
                   Services::StaticData::StaticDataService& staticDataService) {
        _gameLogic = &gameLogic;
        _windowService = &windowService;
        _levelProgressService = &levelProgressService;
        _adsService = &adsService;
        _analyticsService = &analyticsService;
        _difficultyLevelProvider = &difficultyLevelProvider;
        _staticDataService = &staticDataService;
    }
    bool IsConstructed() const { return _gameLogic != nullptr; }

    // A caught player's hand-over: the day's cost and the caught or lost window come with the
    // level loop's own step.
    void ScreenFadeDelay() {}

private:
    Infrastructure::GameLogic* _gameLogic = nullptr;
    UI::Services::WindowService* _windowService = nullptr;
    Services::LevelProgress::LevelProgressService* _levelProgressService = nullptr;
    Ads::ServiceAds::AdsService* _adsService = nullptr;
    GameAnalytics::AnalyticsService* _analyticsService = nullptr;
    Difficulty::DifficultyLevelProvider* _difficultyLevelProvider = nullptr;
    Services::StaticData::StaticDataService* _staticDataService = nullptr;
};

}  // namespace Quorvane::Gameplay
