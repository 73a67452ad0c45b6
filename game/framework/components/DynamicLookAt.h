#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Quorvane::Tools {

// Turns a transform to face a target that may move while it turns: a tween of progress from 0 to 1
// on game time (the default ease-out) slerps from the rotation at the start towards the rotation
// that faces the target where it is at each step, so the turn ends facing the target wherever it
// went. A plain object, not a component; its tween dies with the turning transform and with this
// object.
class DynamicLookAt {
public:
    DynamicLookAt() = default;
    DynamicLookAt(const DynamicLookAt&) = delete;
    DynamicLookAt& operator=(const DynamicLookAt&) = delete;
    ~DynamicLookAt() { tween.Kill(); }

    // Starts a turn (stopping the one that runs) and returns its tween.
    engine::tween::Tween AnimateLookAt(engine::Transform& transform, engine::Transform& lookAtTarget,
                                       float duration);
    // One step of the turn at `progress` (0 the start rotation, 1 facing the target). Nothing once
    // either transform is gone.
    void UpdateLookRotation(float progress);

    const engine::tween::Tween& Tween() const { return tween; }

private:
    engine::Handle<engine::Transform> transform;
    engine::Handle<engine::Transform> lookAtTarget;
    glm::quat iniRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::tween::Tween tween;
};

}  // namespace Quorvane::Tools
