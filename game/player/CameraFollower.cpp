#include "game/player/CameraFollower.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace Quorvane::Gameplay {

void CameraFollower::OnLateUpdate() {
    const engine::Transform* target = _target.Get();
    if (!target)
        return;
    const float t = std::clamp(GetEngine().Time().DeltaTime() * _lerpRate, 0.0f, 1.0f);
    engine::Transform& camera = GetTransform();
    camera.SetPosition(glm::mix(camera.Position(), target->Position(), t));
    camera.SetRotation(glm::normalize(glm::slerp(camera.Rotation(), target->Rotation(), t)));
}

}  // namespace Quorvane::Gameplay
