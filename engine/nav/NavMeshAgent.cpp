/*
 * Moves an object over the navigation mesh by a velocity set from outside and keeps the corners of
 * its planned path current. Enabling registers the agent with the module. SetDestination and Step
 * both go through EnsurePlaced, which finds the agent on the mesh again, and replans, after a
 * rebake or an outside move. The object's position is compared with _placedAt to notice such a
 * move, so Step must keep the two equal.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cstdio>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/AgentPath.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavModule.h"

namespace engine::nav {
namespace {
// How far from its object the agent looks for the mesh to stand on.
constexpr glm::vec3 kStandingReach{1.0f, 1.0f, 1.0f};
// Moved by something else (a respawn) further than this, the agent is put on the mesh again.
constexpr float kMovedAway = 1e-3f;

std::string PointText(const glm::vec3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}
}  // namespace

NavMeshAgent::NavMeshAgent() : _path(std::make_unique<AgentPath>()) {
    _corners.reserve(AgentPath::kMaxCorners);
}

NavMeshAgent::~NavMeshAgent() {
    // OnDisable clears _module, so this matters only for an agent destroyed while still
    // registered.
    if (_module)
        _module->RemoveAgent(*this);
}

void NavMeshAgent::OnEnable() {
    _module = GetEngine().Service<NavModule>();
    if (_module)
        _module->AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    if (_module)
        _module->RemoveAgent(*this);
    _module = nullptr;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    // Stored before EnsurePlaced, which may replan an existing path toward _target.
    _target = target;
    // EnsurePlaced must come first: its success guarantees the module and mesh that are
    // dereferenced next.
    if (!EnsurePlaced() || !_path->Plan(*_module->Mesh(), target)) {
        // True only when Plan failed; EnsurePlaced has dealt with its own failures.
        if (_module && _module->Mesh() && _path->Placed())
            WarnOnce("no part of the navigation mesh is near the destination " + PointText(target));
        ResetPath();
        return false;
    }
    _hasPath = true;
    RefreshCorners();
    return true;
}

void NavMeshAgent::ResetPath() {
    _hasPath = false;
    _corners.clear();
    _path->Clear();
}

glm::vec3 NavMeshAgent::Destination() const {
    return _hasPath ? _path->Destination() : GetTransform().Position();
}

glm::vec3 NavMeshAgent::SteeringTarget() const {
    return _corners.empty() ? Destination() : _corners.front();
}

bool NavMeshAgent::IsOnMesh() const {
    const NavMesh* mesh = _module ? _module->_mesh.get() : nullptr;
    return mesh && mesh->Nearest(GetTransform().Position(), kStandingReach).polygon != 0;
}

void NavMeshAgent::Step(float step) {
    // An agent with zero velocity is not placed again here, even after a rebake.
    if (_velocity == glm::vec3(0.0f) || !EnsurePlaced())
        return;
    const glm::vec3 from = _path->Position();
    _path->Move(*_module->Mesh(), _module->ClearOfObstacles(from, from + _velocity * step, obstacleReach,
                                                            _module->Settings().agentHeight));
    // Read back from the path because Move may stop short of the wanted point. Writing any other
    // position to the object would look like an outside move at the next step.
    _placedAt = _path->Position();
    Transform& transform = GetTransform();
    transform.SetPosition(_placedAt);
    const glm::vec3 facing(_velocity.x, 0.0f, _velocity.z);
    // Skips horizontal speeds up to about 0.0001, where normalizing is unreliable or divides by
    // zero; purely vertical motion keeps the old rotation.
    if (updateRotation && glm::dot(facing, facing) > 1e-8f)
        transform.SetRotation(glm::quatLookAt(glm::normalize(facing), Transform::kUp));
    if (_hasPath)
        RefreshCorners();
}

bool NavMeshAgent::EnsurePlaced() {
    if (!_module) {
        WarnOnce("no navigation module is running, or the agent is disabled");
        return false;
    }
    const NavMesh* mesh = _module->Mesh();
    if (!mesh) {
        WarnOnce("no navigation mesh is baked");
        return false;
    }
    const glm::vec3 position = GetTransform().Position();
    const bool movedAway = glm::distance(position, _placedAt) > kMovedAway;
    // A teleport of 5 units exceeds kMovedAway and places the agent again, while rounding below
    // 0.001 does not. An earlier failed placement leaves the path unplaced, so it is retried on
    // each call.
    if (_meshVersion != _module->MeshVersion() || !_path->Placed() || movedAway) {
        _meshVersion = _module->MeshVersion();
        _placedAt = position;
        if (!_path->Place(*mesh, position, kStandingReach)) {
            // _hasPath is kept here, so a Step that later finds the mesh again plans to _target
            // anew.
            _corners.clear();
            WarnOnce("it is off the navigation mesh at " + PointText(position));
            return false;
        }
        if (_hasPath) {
            _hasPath = _path->Plan(*mesh, _target);
            RefreshCorners();
        }
    }
    // Being placed again rearms the warning for the next problem.
    _warned = false;
    return true;
}

void NavMeshAgent::RefreshCorners() {
    if (_hasPath && _module && _module->Mesh()) {
        _path->Corners(*_module->Mesh(), _corners);
    } else {
        _corners.clear();
    }
}

void NavMeshAgent::WarnOnce(const std::string& why) {
    if (_warned)
        return;
    _warned = true;
    Log::Warning("NavMeshAgent on '" + GetGameObject().Name() + "': " + why + "; it stands still");
}

}  // namespace engine::nav
