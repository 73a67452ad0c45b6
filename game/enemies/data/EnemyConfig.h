/*
 * Holds a pursuer's two wait times, both 4 by default like Enemy's own fields, and lists them for
 * the registry.
 */
#pragma once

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

}  // namespace Quorvane::Gameplay::Enemies
