#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace engine::nav {

// Stand-in agent until the navigation mesh lands: the path is one straight corner to the destination,
// and the velocity set each physics step carries the object in the next step.
class NavMeshAgent : public Component {
public:
    void OnFixedUpdate() override;

    bool SetDestination(const glm::vec3& destination);
    bool HasPath() const { return !_path.empty(); }
    const std::vector<glm::vec3>& Path() const { return _path; }
    glm::vec3 SteeringTarget() const;
    glm::vec3 Destination() const { return _destination; }
    float Radius() const { return radius; }
    void ResetPath() { _path.clear(); }
    void SetUpdateRotation(bool update) { _updateRotation = update; }
    bool UpdateRotation() const { return _updateRotation; }
    void SetVelocity(const glm::vec3& velocity) { _velocity = velocity; }
    glm::vec3 Velocity() const { return _velocity; }
    bool IsOnMesh() const { return true; }

    float radius = 0.5f;

    static void Describe(data::Fields<NavMeshAgent>& fields) { fields.Add("radius", &NavMeshAgent::radius); }

private:
    std::vector<glm::vec3> _path;
    glm::vec3 _destination{0.0f};
    glm::vec3 _velocity{0.0f};
    bool _updateRotation = true;
};

}  // namespace engine::nav
