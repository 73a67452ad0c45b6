/*
 * Keeps a speed and a movement flag behind the mover interface and runs no update of its own, so
 * nothing here changes the factor, the stopping distance or the destination from their initial
 * zeros.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/enemies/movement/IEnemyMovement.h"

namespace Quorvane::Gameplay::Enemies {

// A mover with plain properties that never moves: arrival and destinations are not implemented.
class NavMeshEnemyMovement final : public engine::Component, public IEnemyMovement {
public:
    float Magnitude() const override { return _magnitude; }
    float MoveSpeed() const override { return _moveSpeed; }
    void SetMoveSpeed(float moveSpeed) override { _moveSpeed = moveSpeed; }
    // Stays 0, so a test for being closer than this fails at any distance.
    float StoppingDistance() const override { return _stoppingDistance; }
    glm::vec3 Destination() const override { return _destination; }
    bool CanMove() const override { return _canMove; }
    void SetCanMove(bool canMove) override { _canMove = canMove; }
    bool IsDestinationReached() const override;
    void SetDestination(const glm::vec3& target) override;
    engine::Event<>& DestinationReachedEvent() override { return _destinationReachedEvent; }

private:
    float _magnitude = 0.0f;
    float _moveSpeed = 0.0f;
    float _stoppingDistance = 0.0f;
    glm::vec3 _destination{0.0f};
    // Starts false, where EnemyMovement starts true.
    bool _canMove = false;
    engine::Event<> _destinationReachedEvent;
};

}  // namespace Quorvane::Gameplay::Enemies
