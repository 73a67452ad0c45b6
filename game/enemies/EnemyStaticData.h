#pragma once

#include "engine/core/LayerMask.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay::Enemies {

struct EnemyConfig {
    float PatrolWaitTime = 4.0f;
    float HidePlaceWaitTime = 4.0f;

    static void Describe(engine::data::Fields<EnemyConfig>& fields) {
        fields.Add("PatrolWaitTime", &EnemyConfig::PatrolWaitTime)
            .Add("HidePlaceWaitTime", &EnemyConfig::HidePlaceWaitTime);
    }
};

struct PlayerDetectorConfig {
    engine::LayerMask SearchLayers;
    float DetectionAngle = 89.0f;
    float DetectionRadius = 20.0f;
    float InnerDetectionRadius = 5.0f;
    float AttackRange = 2.0f;
    float DetectionCooldown = 0.1f;
    float LostTime = 3.0f;

    static void Describe(engine::data::Fields<PlayerDetectorConfig>& fields) {
        fields.Add("SearchLayers", &PlayerDetectorConfig::SearchLayers)
            .Add("DetectionAngle", &PlayerDetectorConfig::DetectionAngle)
            .Add("DetectionRadius", &PlayerDetectorConfig::DetectionRadius)
            .Add("InnerDetectionRadius", &PlayerDetectorConfig::InnerDetectionRadius)
            .Add("AttackRange", &PlayerDetectorConfig::AttackRange)
            .Add("DetectionCooldown", &PlayerDetectorConfig::DetectionCooldown)
            .Add("LostTime", &PlayerDetectorConfig::LostTime);
    }
};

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
