/*
 * Pairs items with stashes at random. OnStart first fills whichever list the data leaves empty
 * from its parent object, then shuffles both and pairs them by index, so the filling has to come
 * before the placing.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/level/Item.h"
#include "game/level/items/Stash.h"

namespace Quorvane::Gameplay {

// Hides the level's items in its stashes, shuffled anew at the start of every game.
class ItemPlacementGenerator : public engine::Component {
public:
    void OnStart() override;

    static void Describe(engine::data::Fields<ItemPlacementGenerator>& fields) {
        fields.Add("_stashesParent", &ItemPlacementGenerator::_stashesParent)
            .Add("_itemsParent", &ItemPlacementGenerator::_itemsParent)
            .Add("_stashes", &ItemPlacementGenerator::_stashes)
            .Add("_items", &ItemPlacementGenerator::_items);
    }

private:
    void FillFromParents();
    // Pairs run to the end of the shorter list: with 5 items and 3 stashes, indices 0 to 2 are
    // paired and 2 items stay put.
    void PlaceItems();

    engine::Handle<engine::GameObject> _stashesParent;
    engine::Handle<engine::GameObject> _itemsParent;
    // Entries given in data win over _stashesParent, which is then not searched.
    std::vector<engine::Handle<Stash>> _stashes;
    std::vector<engine::Handle<Item>> _items;
};

}  // namespace Quorvane::Gameplay
