#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace Quorvane::Gameplay {

// A trigger volume under the level that hands whatever falls out of the world back to the player.
class ItemKeeper : public engine::Component {
public:
    static constexpr float kAbovePlayer = 0.5f;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    static engine::Transform& BodyOf(engine::Collider& collider);
};

}  // namespace Quorvane::Gameplay
