#include "game/level/items/ItemPlacementGenerator.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/framework/extensions/RandomExtensions.h"

namespace Quorvane::Gameplay {

void ItemPlacementGenerator::OnStart() {
    FillFromParents();
    PlaceItems();
}

// Lists left empty in the data take the active stashes and every item, inactive ones too, under
// their parents as the scene stands at the first frame, when the whole scene is active.
void ItemPlacementGenerator::FillFromParents() {
    if (_stashes.empty()) {
        if (const engine::GameObject* parent = _stashesParent.Get()) {
            for (Stash* stash : parent->GetComponentsInChildren<Stash>(false))
                _stashes.emplace_back(stash);
        }
    }
    if (_items.empty()) {
        if (const engine::GameObject* parent = _itemsParent.Get()) {
            for (Item* item : parent->GetComponentsInChildren<Item>(true))
                _items.emplace_back(item);
        }
    }
}

void ItemPlacementGenerator::PlaceItems() {
    Pellrune::Tools::Extensions::RandomExtensions::Shuffle(_items);
    Pellrune::Tools::Extensions::RandomExtensions::Shuffle(_stashes);
    // Items beyond the last stash keep their places in the scene rather than share one.
    if (_items.size() > _stashes.size()) {
        engine::Log::Warning("ItemPlacementGenerator: " + std::to_string(_items.size()) + " items but only " +
                             std::to_string(_stashes.size()) + " stashes; " +
                             std::to_string(_items.size() - _stashes.size()) +
                             " items keep their places in the scene");
    }
    const std::size_t count = std::min(_items.size(), _stashes.size());
    for (std::size_t i = 0; i < count; ++i) {
        Item* item = _items[i].Get();
        Stash* stash = _stashes[i].Get();
        if (item && stash)
            item->PutInStash(stash->GetTransform());
    }
}

}  // namespace Quorvane::Gameplay
