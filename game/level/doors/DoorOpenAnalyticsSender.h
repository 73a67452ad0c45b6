#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "game/level/doors/Door.h"

namespace Quorvane::Gameplay {

// Sends a one-time analytics event the first time its door is open, once per installation.
class DoorOpenAnalyticsSender : public engine::Component {
public:
    static constexpr const char* kEventName = "door_opened_dungeon_1st";

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(engine::data::Fields<DoorOpenAnalyticsSender>& fields) {
        fields.Add("_door", &DoorOpenAnalyticsSender::_door);
    }

private:
    void RemoveSelf();

    engine::Handle<Door> _door;
};

}  // namespace Quorvane::Gameplay
