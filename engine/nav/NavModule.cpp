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

namespace engine::nav {

NavModule::NavModule(Engine& engine, const NavSettings& settings) : _engine(engine), _settings(settings) {
    _engine.AddModule(*this);
    _engine.SetService<NavModule>(this);
    _loadedToken = _engine.Scenes().SceneLoaded.Subscribe([this](Scene&, LoadSceneMode) { Bake(); });
    _unloadedToken = _engine.Scenes().SceneUnloaded.Subscribe([this](const std::string&) { _stale = true; });
}

NavModule::~NavModule() {
    for (NavMeshAgent* agent : _agents)
        agent->_module = nullptr;
    if (!Engine::Exists() || &Engine::Current() != &_engine)
        return;
    _engine.Scenes().SceneLoaded.Unsubscribe(_loadedToken);
    _engine.Scenes().SceneUnloaded.Unsubscribe(_unloadedToken);
    _engine.RemoveModule(*this);
    if (_engine.Service<NavModule>() == this)
        _engine.SetService<NavModule>(nullptr);
}

void NavModule::OnPhysicsStep(float step) {
    if (!(step > 0.0f))
        return;
    // An agent's move may disable another one; the copy keeps the walk safe.
    const std::vector<NavMeshAgent*> agents = _agents;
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

}  // namespace engine::nav
