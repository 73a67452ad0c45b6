#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/props/IPushable.h"

namespace Quorvane::Gameplay {

// A prop that can be knocked over and is put back by a passing pursuer. Its home is its parent's
// origin: local position and rotation zero.
class FallingObject final : public engine::Component, public IPushable {
public:
    static constexpr float kRotateBackSeconds = 0.25f;
    static constexpr float kMoveBackSeconds = 0.5f;

    void OnCreate() override;

    // Returns home, unless it is already returning or there. Its body stays kinematic afterwards.
    void GetBack();
    // Nothing pushes a falling prop; kept for the interface.
    void Push() override {}

    bool IsReturning() const { return _inProcess; }

    static void Describe(engine::data::Fields<FallingObject>& fields) {
        fields.Add("_rigidbody", &FallingObject::_rigidbody);
    }

private:
    engine::Handle<engine::physics::Rigidbody> _rigidbody;
    bool _inProcess = false;
};

}  // namespace Quorvane::Gameplay
