#include "game/player/CameraFollower.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace Quorvane::Gameplay {
namespace {

// Component-wise blend of the two rotations the shorter way round, then normalised: cheaper than a
// spherical blend and, at this frame-by-frame rate, no different to the eye.
glm::quat Nlerp(const glm::quat& from, glm::quat to, float t) {
    if (glm::dot(from, to) < 0.0f)
        to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

}  // namespace

void CameraFollower::OnLateUpdate() {
    const engine::Transform* target = _target.Get();
    if (!target)
        return;
    const float t = std::clamp(GetEngine().Time().DeltaTime() * _lerpRate, 0.0f, 1.0f);
    engine::Transform& camera = GetTransform();
    camera.SetPosition(glm::mix(camera.Position(), target->Position(), t));
    camera.SetRotation(Nlerp(camera.Rotation(), target->Rotation(), t));
}

}  // namespace Quorvane::Gameplay
