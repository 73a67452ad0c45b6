/*
 * Holds the settings that PlayerDetector copies in SetConfig and uses for its timing and its tests
 * of grab, hearing and sight.
 */
#pragma once

#include "engine/core/LayerMask.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay::Enemies {

// DetectionRadius is kept for the data but never read: the difficulty's sight distance replaces it.
struct PlayerDetectorConfig {
    engine::LayerMask SearchLayers;
    // The full width of the view cone: 89 lets the player be seen up to 44.5 degrees off the
    // head's forward.
    float DetectionAngle = 89.0f;
    float DetectionRadius = 20.0f;
    // Hearing distance, halved for a crouching player: 5 becomes 2.5.
    float InnerDetectionRadius = 5.0f;
    float AttackRange = 2.0f;
    float DetectionCooldown = 0.1f;
    // How long awareness lasts after the last check that heard or saw the player.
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

}  // namespace Quorvane::Gameplay::Enemies
