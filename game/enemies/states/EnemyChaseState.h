#pragma once

#include "engine/core/Event.h"

namespace Quorvane::Gameplay::Enemies::EnemyStates {

// Stand-in for the chase state: only its process-wide event, true when a chase starts, false when it ends.
class EnemyChaseState {
public:
    inline static engine::Event<bool> ChasingChangedEvent;
};

}  // namespace Quorvane::Gameplay::Enemies::EnemyStates
