/*
 * Picks the observer's collider afresh on each call: the one set while it lives, else its object's
 * own.
 */
#include "game/framework/components/TriggerObserver.h"

#include "engine/core/GameObject.h"

namespace Quorvane::Tools {

engine::Collider* TriggerObserver::GetCollider() const {
    if (engine::Collider* set = _collider.Get())
        return set;
    return GetGameObject().GetComponent<engine::Collider>();
}

}  // namespace Quorvane::Tools
