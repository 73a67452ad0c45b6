#pragma once

#include "engine/core/GameObject.h"
#include "game/level/ItemHandler.h"

namespace Quorvane::Gameplay {

// A handler that swaps one look for another when used (a cut chain, an opened box).
class ItemViewChanger : public ItemHandler {
public:
    void Use(Item* item) override;

    static void Describe(engine::data::Fields<ItemViewChanger>& fields) {
        ItemHandler::Describe(fields);
        fields.Add("_notUsedView", &ItemViewChanger::_notUsedView)
            .Add("_usedView", &ItemViewChanger::_usedView);
    }

private:
    engine::Handle<engine::GameObject> _notUsedView;
    engine::Handle<engine::GameObject> _usedView;
};

}  // namespace Quorvane::Gameplay
