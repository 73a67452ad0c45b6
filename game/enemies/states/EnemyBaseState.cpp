#include "game/enemies/states/EnemyBaseState.h"

#include "engine/core/Engine.h"
#include "game/enemies/Enemy.h"

namespace Quorvane::Gameplay::Enemies::EnemyStates {

float EnemyBaseState::FixedDeltaTime() const {
    return _enemy.GetEngine().Time().FixedDeltaTime();
}

}  // namespace Quorvane::Gameplay::Enemies::EnemyStates
