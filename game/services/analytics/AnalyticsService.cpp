#include "game/services/analytics/AnalyticsService.h"

#include "game/services/analytics/Analytics.h"

namespace Quorvane::GameAnalytics {
namespace {

const Analytics_QV::AnalyticsEvent Event_StartNewGame{"start_new_game", "difficulty"};
const Analytics_QV::AnalyticsEvent Event_GameFailed{"game_failed", "difficulty"};
const Analytics_QV::AnalyticsEvent Event_GameWin{"game_win", "difficulty"};

}  // namespace

void AnalyticsService::OnStartNewGame() {
    Analytics_QV::Analytics::LogEvent(Event_StartNewGame, _difficultyLevelProvider.Difficulty().LevelName);
}

void AnalyticsService::OnGameOver(bool isWin) {
    Analytics_QV::Analytics::LogEvent(isWin ? Event_GameWin : Event_GameFailed,
                                      _difficultyLevelProvider.Difficulty().LevelName);
}

}  // namespace Quorvane::GameAnalytics
