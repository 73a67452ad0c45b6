/*
 * Each AnimateLookAt call stores the pair of transforms and the start rotation, then leaves the
 * work to a tween that feeds its progress to UpdateLookRotation.
 */
#include "game/framework/components/DynamicLookAt.h"

#include "engine/tween/Tweens.h"

namespace Quorvane::Tools {

engine::tween::Tween DynamicLookAt::AnimateLookAt(engine::Transform& transform, engine::Transform& lookAtTarget,
                                                  float duration) {
    this->transform = transform;
    this->lookAtTarget = lookAtTarget;
    iniRot = transform.Rotation();
    // The old tween calls into this same object, so left running it would turn the new transform
    // with its own progress.
    tween.Kill();
    tween = engine::tween::To([] { return 0.0f; }, [this](float progress) { UpdateLookRotation(progress); }, 1.0f,
                              duration)
                .SetTarget(transform);
    return tween;
}

void DynamicLookAt::UpdateLookRotation(float progress) {
    engine::Transform* turning = transform.Get();
    const engine::Transform* target = lookAtTarget.Get();
    if (!turning || !target)
        return;
    const glm::vec3 direction = target->Position() - turning->Position();
    const glm::vec3 up = engine::Transform::kUp;
    // Straight up, straight down or on the spot has no heading to face: hold the start rotation.
    glm::quat facing = iniRot;
    // The length test comes first so that normalize never divides by zero. A target straight
    // overhead gives a cross product of length 0, so iniRot stays.
    if (glm::length(direction) > 1e-5f && glm::length(glm::cross(glm::normalize(direction), up)) > 1e-5f)
        facing = glm::quatLookAtRH(glm::normalize(direction), up);
    turning->SetRotation(glm::slerp(iniRot, facing, progress));
}

}  // namespace Quorvane::Tools
