#pragma once

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/ItemHandler.h"

namespace Quorvane::Gameplay {

// A padlock: once opened its shackle swings up, it drops to the floor and soon disappears.
class Padlock : public ItemHandler {
public:
    static constexpr float kShackleTime = 0.5f;
    static constexpr float kHideDelay = 2.0f;

    void OnCreate() override;
    void OnUsed() override;

    static void Describe(engine::data::Fields<Padlock>& fields) {
        ItemHandler::Describe(fields);
        fields.Add("_shackle", &Padlock::_shackle);
    }

private:
    void Fall();

    engine::Handle<engine::Transform> _shackle;
    engine::Handle<engine::physics::Rigidbody> _rigidbody;
};

}  // namespace Quorvane::Gameplay
