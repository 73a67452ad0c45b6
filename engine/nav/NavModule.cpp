/*
 * Keeps one baked mesh in step with the loaded scenes, moves the agents and keeps their steps out
 * of obstacles. A scene load bakes at once, while an unload only sets a stale flag that Mesh()
 * clears by baking when the mesh is next asked for. Agents and obstacles are held as plain
 * pointers that they add and remove themselves, so whichever side is destroyed first has to clear
 * the link.
 */
#include "engine/nav/NavModule.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBake.h"
#include "engine/nav/NavMeshObstacle.h"

namespace engine::nav {

NavModule::NavModule(Engine& engine, const NavSettings& settings) : _engine(engine), _settings(settings) {
    _engine.AddModule(*this);
    _engine.SetService<NavModule>(this);
    _loadedToken = _engine.Scenes().SceneLoaded.Subscribe([this](Scene&, LoadSceneMode) { Bake(); });
    // Several unloads in a row cost one bake, and MeshVersion() stays the same until that bake
    // runs.
    _unloadedToken = _engine.Scenes().SceneUnloaded.Subscribe([this](const std::string&) { _stale = true; });
}

NavModule::~NavModule() {
    // Components can outlive the module. Their pointers are cleared before the early return below,
    // because this is needed whether or not the engine still exists.
    for (NavMeshAgent* agent : _agents)
        agent->_module = nullptr;
    for (NavMeshObstacle* obstacle : _obstacles)
        obstacle->_module = nullptr;
    if (!Engine::Exists() || &Engine::Current() != &_engine)
        return;
    _engine.Scenes().SceneLoaded.Unsubscribe(_loadedToken);
    _engine.Scenes().SceneUnloaded.Unsubscribe(_unloadedToken);
    _engine.RemoveModule(*this);
    if (_engine.Service<NavModule>() == this)
        _engine.SetService<NavModule>(nullptr);
}

void NavModule::OnPhysicsStep(float step) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(step > 0.0f))
        return;
    // An agent's move may disable another one; the copy keeps the walk safe.
    const std::vector<NavMeshAgent*> agents = _agents;
    // The pointer is looked up in the live list before use, since an agent earlier in the copy may
    // have removed this one. An agent added during the walk first moves in the next step.
    for (NavMeshAgent* agent : agents) {
        if (std::find(_agents.begin(), _agents.end(), agent) != _agents.end())
            agent->Step(step);
    }
}

void NavModule::SetSettings(const NavSettings& settings) {
    _settings = settings;
    Bake();
}

void NavModule::Bake() {
    const auto start = std::chrono::steady_clock::now();
    const NavGeometry geometry = CollectStaticGeometry(_engine.GetWorld(), _settings.layers);
    std::string problem;
    // The old mesh is destroyed here, so a pointer from Mesh() must not be kept across a bake. The
    // version goes up even when the result is null, which lets a holder notice that the mesh has
    // gone.
    _mesh = BakeNavMesh(geometry, _settings, problem);
    _lastBakeMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++_meshVersion;
    _stale = false;
    const std::size_t triangles = geometry.indices.size() / 3;
    if (_mesh) {
        char line[160];
        std::snprintf(line, sizeof line, "navigation mesh: %d polygons from %zu triangles in %.1f ms",
                      _mesh->PolygonCount(), triangles, _lastBakeMs);
        Log::Info(line);
    } else if (geometry.Empty()) {
        Log::Info("navigation mesh: none (" + problem + ")");
    } else {
        Log::Error("navigation mesh: none from " + std::to_string(triangles) + " triangles: " + problem +
                   "; agents stand still");
    }
}

const NavMesh* NavModule::Mesh() {
    if (_stale)
        Bake();
    return _mesh.get();
}

int NavModule::PolygonCount() {
    const NavMesh* mesh = Mesh();
    return mesh ? mesh->PolygonCount() : 0;
}

void NavModule::RemoveAgent(NavMeshAgent& agent) {
    std::erase(_agents, &agent);
}

void NavModule::RemoveObstacle(NavMeshObstacle& obstacle) {
    std::erase(_obstacles, &obstacle);
}

// A step is blocked only if it ends inside `reach` and nearer than it began. With reach 0.5, going
// from 0.3 to 0.4 is allowed and from 0.3 to 0.2 is not. The small tolerance keeps rounding from
// blocking a slide at constant distance.
const NavMeshObstacle* NavModule::Obstructing(const glm::vec3& from, const glm::vec3& to, float reach,
                                              float height, glm::vec3& away) const {
    for (const NavMeshObstacle* obstacle : _obstacles) {
        glm::vec3 awayThere;
        const float there = obstacle->GroundDistance(to, height, awayThere);
        if (there >= reach)
            continue;
        // Moving away from a box it already stands too near (a door swung into it) is always allowed.
        const float here = obstacle->GroundDistance(from, height, away);
        if (there < here - 1e-6f)
            return obstacle;
    }
    return nullptr;
}

glm::vec3 NavModule::ClearOfObstacles(const glm::vec3& from, const glm::vec3& to, float reach,
                                      float height) const {
    glm::vec3 away;
    if (!Obstructing(from, to, reach, height, away))
        return to;
    // Slide: the part of the step into the face is dropped, the part along it kept.
    const glm::vec3 step = to - from;
    // Only a negative dot product, a step toward the box, is taken out. With `away` (0, 0, 1), the
    // step (0.1, 0, -0.2) becomes (0.1, 0, 0).
    const glm::vec3 along = step - std::min(glm::dot(step, away), 0.0f) * away;
    const glm::vec3 slid = from + along;
    glm::vec3 ignored;
    // The slid step is tested against the whole list again, so in a corner, where sliding off one
    // box runs into another, the agent stays put.
    return Obstructing(from, slid, reach, height, ignored) ? from : slid;
}

}  // namespace engine::nav
