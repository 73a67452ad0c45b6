/*
 * Joins the pursuer's wait times and the detector's settings in one record, so a single asset
 * carries both, each part being a registered record of its own.
 */
#pragma once

#include "engine/data/TypeRegistry.h"
#include "game/enemies/data/EnemyConfig.h"
#include "game/enemies/data/PlayerDetectorConfig.h"

namespace Quorvane::Gameplay::Enemies {

// The one asset every pursuer uses, at "StaticData/Configs/ZelvraConfig".
struct EnemyStaticData {
    EnemyConfig Config;
    PlayerDetectorConfig DetectorConfig;

    static void Describe(engine::data::Fields<EnemyStaticData>& fields) {
        fields.Add("Config", &EnemyStaticData::Config)
            .Add("DetectorConfig", &EnemyStaticData::DetectorConfig);
    }
};

}  // namespace Quorvane::Gameplay::Enemies
