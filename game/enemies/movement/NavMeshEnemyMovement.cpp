#include "game/enemies/movement/NavMeshEnemyMovement.h"

#include "engine/core/Log.h"

namespace Quorvane::Gameplay::Enemies {

// Not implemented: said in the log instead of thrown, so a scene that wires it keeps running.
bool NavMeshEnemyMovement::IsDestinationReached() const {
    engine::Log::Error("NavMeshEnemyMovement.IsDestinationReached is not implemented");
    return false;
}

void NavMeshEnemyMovement::SetDestination(const glm::vec3& /*target*/) {
    engine::Log::Error("NavMeshEnemyMovement.SetDestination is not implemented");
}

}  // namespace Quorvane::Gameplay::Enemies
