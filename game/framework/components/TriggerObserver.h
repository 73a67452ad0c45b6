#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace Quorvane::Tools {

// Hands the trigger contacts of its object on as plain events, so a script elsewhere can watch a zone.
// It filters nothing: every collider the engine reports is passed on, and subscribers pick the ones
// they care for. The engine reports contacts only while the object is active, so switching the
// object off switches the zone off.
class TriggerObserver final : public engine::Component {
public:
    engine::Event<engine::Collider&> TriggerEnterEvent;
    engine::Event<engine::Collider&> TriggerExitEvent;

    // The trigger this observer stands for; the collider on its own object when none was set.
    engine::Collider* GetCollider() const;
    void SetCollider(engine::Collider* collider) { _collider = collider; }

    void OnTriggerEnter(engine::Collider& other) override { TriggerEnterEvent.Raise(other); }
    void OnTriggerExit(engine::Collider& other) override { TriggerExitEvent.Raise(other); }

    static void Describe(engine::data::Fields<TriggerObserver>& fields) {
        fields.Add("Collider", &TriggerObserver::_collider);
    }

private:
    engine::Handle<engine::Collider> _collider;
};

}  // namespace Quorvane::Tools
