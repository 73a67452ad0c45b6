#pragma once

#include <glm/glm.hpp>

#include "engine/core/Event.h"

namespace Quorvane::Gameplay {

// The noise bus: anything that makes a noise the pursuers should check calls CallEnemy with where
// it happened. A noise nobody listens to is simply lost.
class EnemyCaller {
public:
    inline static engine::Event<glm::vec3> CallEnemyEvent;

    static void CallEnemy(const glm::vec3& position) {
        if (CallEnemyEvent.HasListeners())
            CallEnemyEvent.Raise(position);
    }

    EnemyCaller() = delete;
};

}  // namespace Quorvane::Gameplay
