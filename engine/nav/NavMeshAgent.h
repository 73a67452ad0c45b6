#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace engine::nav {

class AgentPath;
class NavModule;

// Carries its object over the navigation mesh. The object's position is the agent's feet.
//     {"type": "NavMeshAgent", "fields": {"radius": 0.5, "updateRotation": true}}
// SetDestination plans at once to the reachable point nearest to the target (Destination reads
// that point). The agent does not steer itself: the velocity set each physics step moves it in
// that step, after the components' physics-step callbacks, along the mesh surface (sliding along
// its edges, height on the mesh, sliding along or stopped by obstacles closer than `obstacleReach`;
// less than the radius, so an open door's panel beside a doorway leaves room), and the path's
// corners behind it drop off. With no mesh, or off
// the mesh, it logs one warning and stands still.
class NavMeshAgent final : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // False (and no path) when there is no mesh, the agent is off it, or no part of it is near the target.
    bool SetDestination(const glm::vec3& target);
    bool HasPath() const { return _hasPath; }
    void ResetPath();
    // The corners still ahead, the destination last; empty without a path.
    const std::vector<glm::vec3>& Path() const { return _corners; }
    // The next corner; the agent's own position without a path.
    glm::vec3 SteeringTarget() const;
    // Where the path ends; the agent's own position without a path.
    glm::vec3 Destination() const;
    float Radius() const { return radius; }
    bool IsOnMesh() const;

    // When on (the default), the agent faces its horizontal velocity as it moves.
    void SetUpdateRotation(bool update) { updateRotation = update; }
    bool UpdateRotation() const { return updateRotation; }
    void SetVelocity(const glm::vec3& velocity) { _velocity = velocity; }
    glm::vec3 Velocity() const { return _velocity; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(data::Fields<NavMeshAgent>& fields) {
        fields.Add("radius", &NavMeshAgent::radius).Add("updateRotation", &NavMeshAgent::updateRotation);
        fields.Add("obstacleReach", &NavMeshAgent::obstacleReach);
    }

    float radius = 0.5f;
    bool updateRotation = true;
    float obstacleReach = 0.3f;

private:
    friend class NavModule;

    // Moves by the velocity over `step` seconds (the module's physics step).
    void Step(float step);
    // Finds the agent on the current mesh when the mesh or the agent's position changed under it.
    bool EnsurePlaced();
    void RefreshCorners();
    void WarnOnce(const std::string& why);

    NavModule* _module = nullptr;
    std::unique_ptr<AgentPath> _path;
    std::vector<glm::vec3> _corners;
    glm::vec3 _velocity{0.0f};
    glm::vec3 _target{0.0f};    // what was asked, planned again when the mesh is rebaked
    glm::vec3 _placedAt{0.0f};  // the object's position when the agent was last put on the mesh
    int _meshVersion = -1;
    bool _hasPath = false;
    bool _warned = false;
};

}  // namespace engine::nav
