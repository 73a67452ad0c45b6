#include "game/services/analytics/AnalyticsService.h"

#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsConsts.h"

namespace Quorvane::GameAnalytics {

using Constants::AnalyticsConsts;

void AnalyticsService::OnStartNewGame() {
    Analytics_QV::Analytics::LogEvent(AnalyticsConsts::Event_StartNewGame,
                                      _difficultyLevelProvider.Difficulty().LevelName);
}

void AnalyticsService::OnGameOver(bool isWin) {
    Analytics_QV::Analytics::LogEvent(
        isWin ? AnalyticsConsts::Event_GameWin : AnalyticsConsts::Event_GameFailed,
        _difficultyLevelProvider.Difficulty().LevelName);
}

}  // namespace Quorvane::GameAnalytics
