#pragma once

#include "engine/di/Container.h"
#include "game/framework/assets/IAssets.h"
#include "game/level/difficulty/DifficultyLevel.h"

namespace Quorvane::Gameplay::Difficulty {

// The player's choice of difficulty for the running application; nothing of it is saved.
class DifficultyLevelProvider {
public:
    static constexpr const char* path = "StaticData/DifficultyLevels/DifficultyLevels";
    static constexpr const char* editorPath = "StaticData/DifficultyLevels/_Editor_DifficultyLevels";

    using Dependencies = engine::di::Dependencies<Stable::AssetManagement::IAssets>;
    explicit DifficultyLevelProvider(Stable::AssetManagement::IAssets& assets);

    int LevelIndex = 0;
    bool GhostMode = false;
    bool DarkMode = false;

    // A copy of the chosen row.
    DifficultyLevel Difficulty() const;

    void SetGhostMode(bool ghostMode) { GhostMode = ghostMode; }
    void SetDarkMode(bool darkMode) { DarkMode = darkMode; }
    void SetLevelIndex(int levelIndex) { LevelIndex = levelIndex; }

private:
    DifficultyLevelStaticData _levels;
};

}  // namespace Quorvane::Gameplay::Difficulty
