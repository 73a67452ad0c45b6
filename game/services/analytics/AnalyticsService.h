#pragma once

#include "engine/di/Container.h"
#include "game/framework/IService.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"

namespace Quorvane::GameAnalytics {

// The player's lifecycle analytics; started by the bootstrap after the remote configuration.
class AnalyticsService final : public Services::IService {
public:
    using Dependencies = engine::di::Dependencies<Gameplay::Difficulty::DifficultyLevelProvider>;
    explicit AnalyticsService(Gameplay::Difficulty::DifficultyLevelProvider& difficultyLevelProvider)
        : _difficultyLevelProvider(difficultyLevelProvider) {}

    void Initialize() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // The event of a new game with the difficulty's name.
    void OnStartNewGame();
    // The event of a won or lost game with the difficulty's name; the rate prompt after a win comes
    // with the rating flow.
    void OnGameOver(bool isWin);

private:
    Gameplay::Difficulty::DifficultyLevelProvider& _difficultyLevelProvider;
    bool _isInitialized = false;
};

}  // namespace Quorvane::GameAnalytics
