/*
 * Multiplies the turn onto the right of the local rotation, so each frame's turn is about the
 * object's own, already rotated axes.
 */
#include "game/ui/pointer/CameraRotationControl.h"

#include "engine/core/Transform.h"
#include "game/player/input/LegacyAxes.h"

namespace Quorvane::UI {

void CameraRotationControl::OnUpdate() {
    engine::Transform& transform = GetTransform();
    const glm::vec3 degrees{Input::LegacyAxes::Vertical(), Input::LegacyAxes::Horizontal(), 0.0f};
    transform.SetLocalRotation(transform.LocalRotation() * engine::Transform::FromEuler(degrees));
}

}  // namespace Quorvane::UI
