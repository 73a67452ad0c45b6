/*
 * Gives the behaviour states their shared answers: the length of a physics step, whether the
 * pursuer has come close enough to a point, and where to stand for a hiding place.
 */
#include "game/enemies/states/EnemyBaseState.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/framework/tools/MyUtils.h"
#include "game/level/hiding/HidePlace.h"

namespace Quorvane::Gameplay::Enemies::EnemyStates {

float EnemyBaseState::FixedDeltaTime() const {
    return _enemy.GetEngine().Time().FixedDeltaTime();
}

bool EnemyBaseState::IsWithinStoppingDistance(const glm::vec3& point) const {
    const EnemyMovement* movement = _enemy.GetEnemyMovement();
    // Without a mover the answer is false, so a missing mover does not count as having arrived.
    return movement && Tools::MyUtils::IsDistanceLess(_enemy.GetTransform().Position(), point,
                                                      movement->StoppingDistance());
}

glm::vec3 EnemyBaseState::EnemyPointOf(const HidePlace& hidePlace) {
    if (const engine::Transform* point = hidePlace.enemyPoint.Get())
        return point->Position();
    // Logged on each call, not once.
    engine::Log::Error("HidePlace '" + hidePlace.GetGameObject().Name() +
                       "' has no enemyPoint; the pursuer goes to the place itself");
    return hidePlace.GetTransform().Position();
}

}  // namespace Quorvane::Gameplay::Enemies::EnemyStates
