#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineModule.h"
#include "engine/core/Event.h"
#include "engine/nav/NavSettings.h"

namespace engine {
class Engine;
}

namespace engine::nav {

class NavMesh;
class NavMeshAgent;
class NavMeshObstacle;

// The navigation service. It bakes one mesh over the static colliders of every loaded scene (the
// rule: ShapesNavMesh in NavGeometry.h) when a scene loads, so an additive sub-scene joins it; an
// unloaded scene leaves it at the next bake, made before the mesh is next used. In each physics step,
// after the components' physics-step callbacks and before the physics module's simulation, it
// moves the enabled agents by their velocities.
//
// Made with the engine, it joins the frame and becomes the engine's NavModule service until
// destroyed; add it before the physics module so moved agents are simulated where they stand.
class NavModule final : public EngineModule {
public:
    explicit NavModule(Engine& engine, const NavSettings& settings = {});
    ~NavModule() override;
    NavModule(const NavModule&) = delete;
    NavModule& operator=(const NavModule&) = delete;

    void OnPhysicsStep(float step) override;

    const NavSettings& Settings() const { return _settings; }
    // New settings take effect at once: the mesh is baked again.
    void SetSettings(const NavSettings& settings);
    // Bakes the loaded scenes' static colliders now (scene loads do it themselves).
    void Bake();
    bool HasMesh() { return Mesh() != nullptr; }
    // The baked polygons (0 without a mesh) and how long the last bake took.
    int PolygonCount();
    double LastBakeMilliseconds() const { return _lastBakeMs; }

    // The current mesh, baked first when a scene has left since the last bake; null when none.
    const NavMesh* Mesh();
    // Changes whenever a new mesh replaces the old one.
    int MeshVersion() const { return _meshVersion; }

    // Where an agent of `height` stepping from `from` toward `to` ends when no enabled obstacle may
    // come closer to its axis than `reach`: `to`, or the step slid along the face it meets, or `from`.
    glm::vec3 ClearOfObstacles(const glm::vec3& from, const glm::vec3& to, float reach, float height) const;

private:
    friend class NavMeshAgent;
    void AddAgent(NavMeshAgent& agent) { _agents.push_back(&agent); }
    void RemoveAgent(NavMeshAgent& agent);
    friend class NavMeshObstacle;
    void AddObstacle(NavMeshObstacle& obstacle) { _obstacles.push_back(&obstacle); }
    void RemoveObstacle(NavMeshObstacle& obstacle);
    // The first obstacle that the step from `from` to `to` walks into; null when none.
    const NavMeshObstacle* Obstructing(const glm::vec3& from, const glm::vec3& to, float reach, float height,
                                       glm::vec3& away) const;

    Engine& _engine;
    NavSettings _settings;
    std::unique_ptr<NavMesh> _mesh;
    std::vector<NavMeshAgent*> _agents;
    std::vector<NavMeshObstacle*> _obstacles;
    Event<>::Token _loadedToken = 0;
    Event<>::Token _unloadedToken = 0;
    int _meshVersion = 0;
    double _lastBakeMs = 0.0;
    bool _stale = false;
};

}  // namespace engine::nav
