/*
 * Joins the mover interface to an engine component, so that callers steer it while the physics
 * step does the moving. The setters only store values or pass a target to the agent; the body
 * follows in the next OnFixedUpdate.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/enemies/movement/IEnemyMovement.h"

namespace Quorvane::Gameplay::Enemies {

// Moves a pursuer over the navigation mesh: turns the body toward the next corner, ramps a speed
// factor, and each physics step gives the agent the facing direction times speed times factor.
class EnemyMovement final : public engine::Component, public IEnemyMovement {
public:
    static constexpr float kBrakingDistance = 0.5f;
    // Braking ends here instead of at 0, so the body still creeps the last stretch to the arrival
    // radius.
    static constexpr float kBrakingFloor = 0.1f;
    static constexpr float kStoppingMargin = 0.1f;

    void OnCreate() override;
    void OnFixedUpdate() override;

    float Magnitude() const override { return _magnitude; }
    float MoveSpeed() const override { return _moveSpeed; }
    void SetMoveSpeed(float moveSpeed) override { _moveSpeed = moveSpeed; }
    float StoppingDistance() const override;
    glm::vec3 Destination() const override { return _destination; }
    bool CanMove() const override { return _canMove; }
    void SetCanMove(bool canMove) override { _canMove = canMove; }
    bool IsDestinationReached() const override;
    void SetDestination(const glm::vec3& target) override;
    engine::Event<>& DestinationReachedEvent() override { return _destinationReachedEvent; }
    void ResetPath();

    // Null when the handle is empty; callers have to check.
    engine::nav::NavMeshAgent* Agent() const { return _agent.Get(); }

    static void Describe(engine::data::Fields<EnemyMovement>& fields);

private:
    void Turn(engine::nav::NavMeshAgent& agent, float dt);
    void UpdateSpeedFactor(const engine::nav::NavMeshAgent& agent, float dt);

    int _rotationSpeed = 360;
    // Both the top speed and the ramp rate: at 2 the factor needs 0.5 s from 0 to 1, at 1 a full
    // second.
    float _moveSpeed = 1.0f;
    glm::vec3 _destination{0.0f};
    bool _canMove = true;
    // Stays between 0 and 1; _velocity is this times _moveSpeed, refreshed in each step that finds
    // an agent.
    float _magnitude = 0.0f;
    float _velocity = 0.0f;
    engine::Handle<engine::nav::NavMeshAgent> _agent;
    engine::Handle<engine::anim::Animator> _animator;
    engine::Event<> _destinationReachedEvent;
};

}  // namespace Quorvane::Gameplay::Enemies
