/*
 * Copies the main camera's orientation, reversed, onto its object each frame, and leaves the
 * rotation alone while there is no main camera.
 */
#include "game/framework/components/LookAtCamera.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace Quorvane {

void LookAtCamera::OnStart() {
    _mainCamera = engine::render::Camera::Main();
}

void LookAtCamera::OnUpdate() {
    if (!_mainCamera)
        _mainCamera = engine::render::Camera::Main();
    const engine::render::Camera* camera = _mainCamera.Get();
    if (!camera)
        return;
    const glm::quat cameraRotation = camera->GetTransform().Rotation();
    // Built from the camera's rotation, not its position, so billboards under one camera stay
    // parallel.
    const glm::vec3 facing = -(cameraRotation * engine::Transform::kForward);
    const glm::vec3 up = cameraRotation * engine::Transform::kUp;
    GetTransform().SetRotation(glm::quatLookAtRH(glm::normalize(facing), glm::normalize(up)));
}

}  // namespace Quorvane
