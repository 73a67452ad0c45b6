/*
 * Ties the type names used in data to the agent and obstacle component classes.
 */
#include "engine/nav/NavTypes.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"

namespace engine::nav {

void RegisterNavTypes(data::TypeRegistry& types) {
    types.Component<NavMeshAgent>("NavMeshAgent");
    types.Component<NavMeshObstacle>("NavMeshObstacle");
}

}  // namespace engine::nav
