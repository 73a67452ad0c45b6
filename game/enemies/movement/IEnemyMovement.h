/*
 * Lets callers steer a pursuer without knowing which mover does the work: they set a destination,
 * then poll for arrival or listen for the event.
 */
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Event.h"

namespace Quorvane::Gameplay::Enemies {

// A pursuer's mover over the navigation mesh.
class IEnemyMovement {
public:
    virtual ~IEnemyMovement() = default;
    virtual float Magnitude() const = 0;
    virtual float MoveSpeed() const = 0;
    virtual void SetMoveSpeed(float moveSpeed) = 0;
    virtual float StoppingDistance() const = 0;
    virtual glm::vec3 Destination() const = 0;
    virtual bool CanMove() const = 0;
    virtual void SetCanMove(bool canMove) = 0;
    virtual bool IsDestinationReached() const = 0;
    virtual void SetDestination(const glm::vec3& target) = 0;
    // Returned by reference, so listeners attach to the mover's own event.
    virtual engine::Event<>& DestinationReachedEvent() = 0;
};

}  // namespace Quorvane::Gameplay::Enemies
