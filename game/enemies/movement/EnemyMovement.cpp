/*
 * Walks a pursuer along the path its agent plans, while the body's facing decides where it really
 * goes. A destination gives the agent a path; each physics step then turns the body, tests for
 * arrival, ramps the factor and sends the resulting speed to the animator and the agent. The order
 * matters, because the velocity uses the rotation and factor of the same step. Losing the path or
 * the permission to move drops the factor to 0 at once.
 */
#include "game/enemies/movement/EnemyMovement.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemyAnimation.h"
#include "game/enemies/movement/BodyTurn.h"
#include "game/framework/tools/MyUtils.h"

namespace Quorvane::Gameplay::Enemies {

void EnemyMovement::Describe(engine::data::Fields<EnemyMovement>& fields) {
    fields.Add("_rotationSpeed", &EnemyMovement::_rotationSpeed)
        .Add("MoveSpeed", &EnemyMovement::_moveSpeed)
        .Add("CanMove", &EnemyMovement::_canMove)
        .Add("_agent", &EnemyMovement::_agent)
        .Add("_animator", &EnemyMovement::_animator);
}

void EnemyMovement::OnCreate() {
    if (!_agent)
        _agent = GetGameObject().GetComponent<engine::nav::NavMeshAgent>();
    // Turn writes the rotation itself; an agent that also rotated the body would work against it.
    if (engine::nav::NavMeshAgent* agent = _agent.Get())
        agent->SetUpdateRotation(false);
    else
        engine::Log::Error("EnemyMovement on " + GetGameObject().Name() + ": no NavMeshAgent; it stands");
}

void EnemyMovement::OnFixedUpdate() {
    engine::nav::NavMeshAgent* agent = _agent.Get();
    if (!agent)
        return;
    const float dt = GetEngine().Time().FixedDeltaTime();
    if (agent->HasPath() && _canMove) {
        Turn(*agent, dt);
        if (IsDestinationReached()) {
            // The path is cleared before the event, so a destination set by a listener during the
            // raise is not wiped by this call.
            agent->ResetPath();
            _destinationReachedEvent.Raise();
        }
        UpdateSpeedFactor(*agent, dt);
    } else {
        _magnitude = 0.0f;
    }
    _velocity = _moveSpeed * _magnitude;
    if (engine::anim::Animator* animator = _animator.Get())
        animator->SetFloat(EnemyAnimation::Speed, _velocity);
    agent->SetVelocity(GetTransform().Forward() * _velocity);
}

// The margin lies beyond the arrival radius: with a radius of 0.5 the mover arrives inside 0.5,
// while this returns 0.6.
float EnemyMovement::StoppingDistance() const {
    const engine::nav::NavMeshAgent* agent = _agent.Get();
    return (agent ? agent->Radius() : 0.0f) + kStoppingMargin;
}

bool EnemyMovement::IsDestinationReached() const {
    const engine::nav::NavMeshAgent* agent = _agent.Get();
    return agent &&
           Tools::MyUtils::IsDistanceLess(GetTransform().Position(), agent->Destination(), agent->Radius());
}

void EnemyMovement::SetDestination(const glm::vec3& target) {
    // Kept even without an agent; arrival is tested against the agent's own destination instead.
    _destination = target;
    if (engine::nav::NavMeshAgent* agent = _agent.Get())
        agent->SetDestination(target);
}

void EnemyMovement::ResetPath() {
    if (engine::nav::NavMeshAgent* agent = _agent.Get())
        agent->ResetPath();
}

void EnemyMovement::Turn(engine::nav::NavMeshAgent& agent, float dt) {
    engine::Transform& transform = GetTransform();
    const glm::vec3 direction = DirectionTo(transform.Position(), agent.SteeringTarget());
    const glm::quat target = LookRotationOr(direction, transform.Rotation());
    transform.SetRotation(
        RotateTowards(transform.Rotation(), target, static_cast<float>(_rotationSpeed) * dt));
}

// The factor changes by _moveSpeed per second, so at speed 2 and a step of 0.02 s it moves by
// 0.04. Braking from 1 to the floor covers about (1 - 0.01) / 2 = 0.495 m at any positive speed,
// just inside kBrakingDistance.
void EnemyMovement::UpdateSpeedFactor(const engine::nav::NavMeshAgent& agent, float dt) {
    if (Tools::MyUtils::IsDistanceLess(GetTransform().Position(), agent.Destination(), kBrakingDistance)) {
        // From a standstill it creeps up to the floor: a start inside the last half metre still arrives.
        if (_magnitude > kBrakingFloor)
            _magnitude = std::clamp(_magnitude - _moveSpeed * dt, kBrakingFloor, 1.0f);
        else if (_magnitude < kBrakingFloor)
            _magnitude = std::clamp(_magnitude + _moveSpeed * dt, 0.0f, kBrakingFloor);
    } else if (_magnitude < 1.0f) {
        _magnitude = std::clamp(_magnitude + _moveSpeed * dt, 0.0f, 1.0f);
    }
}

}  // namespace Quorvane::Gameplay::Enemies
