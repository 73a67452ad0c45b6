/*
 * Holds the player's tuning values as plain fields with built-in defaults and registers each with
 * the type registry under the field's own name. PlayerStaticData wraps one PlayerConfig as the
 * root of the asset, so the values are reached through its "Config" field.
 */
#pragma once

#include "engine/core/LayerMask.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay {

// The player's tuning; the values in force come from the static-data asset.
struct PlayerConfig {
    float MoveSpeed = 3.0f;
    float CrouchSpeed = 1.0f;
    float SprintSpeed = 6.0f;
    float RotationSpeed = 1.0f;
    float CrouchHeight = 1.2f;
    float InteractDistance = 1.8f;
    engine::LayerMask InteractLayers;

    static void Describe(engine::data::Fields<PlayerConfig>& fields) {
        // A field added to the struct needs an entry here too, or the registry does not know of
        // it.
        fields.Add("MoveSpeed", &PlayerConfig::MoveSpeed)
            .Add("CrouchSpeed", &PlayerConfig::CrouchSpeed)
            .Add("SprintSpeed", &PlayerConfig::SprintSpeed)
            .Add("RotationSpeed", &PlayerConfig::RotationSpeed)
            .Add("CrouchHeight", &PlayerConfig::CrouchHeight)
            .Add("InteractDistance", &PlayerConfig::InteractDistance)
            .Add("InteractLayers", &PlayerConfig::InteractLayers);
    }
};

// The asset at "StaticData/Configs/PlayerConfig".
struct PlayerStaticData {
    PlayerConfig Config;

    static void Describe(engine::data::Fields<PlayerStaticData>& fields) {
        fields.Add("Config", &PlayerStaticData::Config);
    }
};

}  // namespace Quorvane::Gameplay
