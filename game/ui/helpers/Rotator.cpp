/*
 * Adds a small turn each frame in proportion to the frame's time, so 90 degrees per second over
 * 0.02 seconds turns by 1.8 degrees.
 */
#include "game/ui/helpers/Rotator.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace Quorvane::UI {

void Rotator::OnUpdate() {
    // This compares the squared length, so speeds below 0.00001 degrees per second count as no
    // spin.
    if (glm::dot(_rotation, _rotation) < 1e-10f)
        return;
    engine::Transform& transform = GetTransform();
    const glm::vec3 turn = _rotation * engine::Engine::Current().Time().DeltaTime();
    transform.SetLocalRotation(transform.LocalRotation() * engine::Transform::FromEuler(turn));
}

}  // namespace Quorvane::UI
