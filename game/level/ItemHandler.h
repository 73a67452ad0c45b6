#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "game/level/Item.h"
#include "game/level/ItemID.h"
#include "game/player/IInteractable.h"

namespace Quorvane::Gameplay {

// A spot that takes the item in the player's hand. For now only the check of the held item; the
// lock text, unlocking and its effects come with the handlers' own step.
class ItemHandler : public engine::Component, public IInteractable {
public:
    // Whether the held item (or the empty hand, as null) opens this handler.
    virtual bool TryUse(Item* item) { return _itemID == ItemID::Empty || (item && item->KeyID() == _itemID); }
    bool IsNeedRemoveAfterOpen() const { return _isNeedRemoveAfterOpen; }

    std::string GetLabel() override { return _label; }
    void OnHoverEnter() override {}
    void OnHoverExit() override {}
    void OnHoverStay() override {}
    void Interact() override {}

    // A template, so that every subclass reads the same fields.
    template <class T>
    static void Describe(engine::data::Fields<T>& fields) {
        fields.Add("_itemID", &ItemHandler::_itemID)
            .Add("_label", &ItemHandler::_label)
            .Add("_isNeedRemoveAfterOpen", &ItemHandler::_isNeedRemoveAfterOpen);
    }

protected:
    ItemID _itemID = ItemID::Empty;
    std::string _label;
    bool _isNeedRemoveAfterOpen = true;
};

}  // namespace Quorvane::Gameplay
