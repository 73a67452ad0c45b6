#pragma once

#include "game/player/IInteractable.h"

namespace Quorvane::Gameplay {

class Item;

// A usable object that a held item may open. Nothing implements or calls it yet.
class ILockable : public IInteractable {
public:
    virtual bool IsLocked() = 0;
    virtual bool IsNeedRemoveAfterOpen() = 0;
    virtual bool TryUse(Item* item) = 0;
};

}  // namespace Quorvane::Gameplay
