#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::Infrastructure {

// A placeholder turret of an early trial; no caller in the game. RotateToTarget is left empty.
class ForTest final : public engine::Component {
public:
    static void Describe(engine::data::Fields<ForTest>& fields) {
        fields.Add("Target", &ForTest::Target).Add("Speed", &ForTest::Speed);
    }

    engine::Handle<engine::Transform> Target;
    float Speed = 0.0f;

    void RotateToTarget() {}
};

}  // namespace Quorvane::Infrastructure
