#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/TypeRegistry.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/physics/Collider.h"
#include "game/framework/components/TriggerObserver.h"
#include "game/level/ItemHandler.h"
#include "game/level/mechanisms/BaseConstructor.h"

namespace Quorvane::Gameplay {

// The mystic room's door: its lock opens it, it shuts behind the player who walks in, and the
// repaired fuse box opens it again. A fuse box repaired before the player walks in leaves it open.
class MysticRoom final : public engine::Component {
public:
    // The entry zone left empty is the first trigger observer below the room.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::data::Fields<MysticRoom>& fields) {
        fields.Add("_mysticRoomLock", &MysticRoom::_mysticRoomLock)
            .Add("_fuseBoxConstructor", &MysticRoom::_fuseBoxConstructor)
            .Add("_doorOpensFeedback", &MysticRoom::_doorOpensFeedback)
            .Add("_doorClosesFeedback", &MysticRoom::_doorClosesFeedback)
            .Add("_observer", &MysticRoom::_observer)
            .Add("_isNeedUnload", &MysticRoom::_isNeedUnload);
    }

private:
    void OnLockUsed();
    void OnZoneEnter(engine::Collider& other);
    void OnFuseBoxUnlocked();
    bool FuseBoxRepaired() const;
    void StopListeningToLock();
    void StopListeningToZone();
    void StopListeningToFuseBox();

    engine::Handle<ItemHandler> _mysticRoomLock;
    engine::Handle<BaseConstructor> _fuseBoxConstructor;
    engine::Handle<engine::fx::FeedbackSequence> _doorOpensFeedback;
    engine::Handle<engine::fx::FeedbackSequence> _doorClosesFeedback;
    engine::Handle<Tools::TriggerObserver> _observer;
    bool _isNeedUnload = false;

    engine::Event<>::Token _lockToken = 0;
    engine::Event<>::Token _fuseBoxToken = 0;
    engine::Event<engine::Collider&>::Token _zoneToken = 0;
};

}  // namespace Quorvane::Gameplay
