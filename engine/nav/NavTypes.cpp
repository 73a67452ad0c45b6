#include "engine/nav/NavTypes.h"

#include "engine/nav/NavMeshAgent.h"

namespace engine::nav {

void RegisterNavTypes(data::TypeRegistry& types) {
    types.Component<NavMeshAgent>("NavMeshAgent");
}

}  // namespace engine::nav
