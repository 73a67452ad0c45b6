#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay::Enemies {

// Opens the closed, unlocked, self-opening doors a pursuer walks into; it never closes or unlocks one.
class DoorChecker final : public engine::Component {
public:
    static constexpr float kRayHeight = 1.5f;
    static constexpr float kRayLength = 1.0f;

    void OnFixedUpdate() override { DoorCheck(); }

    void DoorCheck();

    static void Describe(engine::data::Fields<DoorChecker>& fields) {
        fields.Add("_doorsLayer", &DoorChecker::_doorsLayer);
    }

private:
    engine::LayerMask _doorsLayer;
};

}  // namespace Quorvane::Gameplay::Enemies
