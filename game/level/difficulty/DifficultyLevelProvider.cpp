/*
 * Loads the difficulty table once, at construction, and keeps the built-in rows unless the loaded
 * one has rows, so a lookup can count on a first row.
 */
#include "game/level/difficulty/DifficultyLevelProvider.h"

#include "engine/core/Log.h"

namespace Quorvane::Gameplay::Difficulty {

DifficultyLevelProvider::DifficultyLevelProvider(Stable::AssetManagement::IAssets& assets) {
    const auto table = assets.Load<DifficultyLevelStaticData>(path);
    if (table && !table->Levels.empty()) {
        _levels = *table;
    } else if (table) {
        engine::Log::Error(std::string(path) +
                           ": the difficulty table has no levels; the five default levels are used");
    } else {
        // The resources have logged why the table could not be read; one error line is enough.
        engine::Log::Warning(std::string(path) + ": no difficulty table; the five default levels are used");
    }
}

DifficultyLevel DifficultyLevelProvider::Difficulty() const {
    // LevelIndex is a public int that nothing limits when it is set, so each read checks it: with
    // the five default rows 0 to 4 pass, while -1 and 5 give row 0.
    if (LevelIndex < 0 || LevelIndex >= static_cast<int>(_levels.Levels.size())) {
        engine::Log::Error("DifficultyLevelProvider: level index " + std::to_string(LevelIndex) +
                           " is outside the table; the first level is used");
        return _levels.Levels.front();
    }
    return _levels.Levels[static_cast<std::size_t>(LevelIndex)];
}

}  // namespace Quorvane::Gameplay::Difficulty
