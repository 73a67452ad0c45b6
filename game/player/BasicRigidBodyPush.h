#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay {

// Pushes the loose props that the player's capsule walks into, and wakes their noise makers.
class BasicRigidBodyPush final : public engine::Component {
public:
    void OnControllerHit(const engine::ControllerHit& hit) override;

    static void Describe(engine::data::Fields<BasicRigidBodyPush>& fields) {
        fields.Add("_pushLayers", &BasicRigidBodyPush::_pushLayers)
            .Add("_canPush", &BasicRigidBodyPush::_canPush)
            .Add("_pushPower", &BasicRigidBodyPush::_pushPower);
    }

private:
    engine::LayerMask _pushLayers;
    bool _canPush = false;
    float _pushPower = 1.0f;
};

}  // namespace Quorvane::Gameplay
