#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay {

// The rendering camera's rig: after every frame it trails its target's position and rotation.
class CameraFollower final : public engine::Component {
public:
    void OnLateUpdate() override;
    void SetTarget(engine::Transform* target) { _target = target; }

    static void Describe(engine::data::Fields<CameraFollower>& fields) {
        fields.Add("_target", &CameraFollower::_target).Add("_lerpRate", &CameraFollower::_lerpRate);
    }

private:
    engine::Handle<engine::Transform> _target;
    float _lerpRate = 10.0f;
};

}  // namespace Quorvane::Gameplay
