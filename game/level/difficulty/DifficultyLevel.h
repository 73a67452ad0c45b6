#pragma once

#include <string>
#include <vector>

#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay::Difficulty {

// One row of the difficulty table; copied whole on every read.
struct DifficultyLevel {
    std::string LevelName;
    std::string DifficultyRules;
    float Speed = 0.0f;
    float SightDistance = 0.0f;
    float HearingDistance = 0.0f;
    int Days = 0;

    static void Describe(engine::data::Fields<DifficultyLevel>& fields) {
        fields.Add("LevelName", &DifficultyLevel::LevelName)
            .Add("DifficultyRules", &DifficultyLevel::DifficultyRules)
            .Add("Speed", &DifficultyLevel::Speed)
            .Add("SightDistance", &DifficultyLevel::SightDistance)
            .Add("HearingDistance", &DifficultyLevel::HearingDistance)
            .Add("Days", &DifficultyLevel::Days);
    }
};

// The table asset; its rows are indexed by the level index, ghost first and extreme last.
struct DifficultyLevelStaticData {
    std::vector<DifficultyLevel> Levels{
        {"Ghost", "difficulty_level_info/ghost", 2.0f, 40.0f, 50.0f, 5},
        {"Easy", "difficulty_level_info/easy", 2.0f, 20.0f, 50.0f, 5},
        {"Normal", "difficulty_level_info/normal", 2.5f, 25.0f, 50.0f, 4},
        {"Hard", "difficulty_level_info/hard", 3.0f, 25.0f, 50.0f, 3},
        {"Extreme", "difficulty_level_info/extreme", 3.0f, 30.0f, 50.0f, 1},
    };

    static void Describe(engine::data::Fields<DifficultyLevelStaticData>& fields) {
        fields.Add("Levels", &DifficultyLevelStaticData::Levels);
    }
};

}  // namespace Quorvane::Gameplay::Difficulty
