#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine::nav {

void NavMeshAgent::OnFixedUpdate() {
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + _velocity * GetEngine().Time().FixedDeltaTime());
}

bool NavMeshAgent::SetDestination(const glm::vec3& destination) {
    _destination = destination;
    _path = {GetTransform().Position(), destination};
    return true;
}

glm::vec3 NavMeshAgent::SteeringTarget() const {
    return _path.empty() ? GetTransform().Position() : _path.back();
}

}  // namespace engine::nav
