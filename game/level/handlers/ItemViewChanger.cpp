/*
 * Runs the base use first, then hides one view and shows the other; either may be unset.
 */
#include "game/level/handlers/ItemViewChanger.h"

namespace Quorvane::Gameplay {

void ItemViewChanger::Use(Item* item) {
    ItemHandler::Use(item);
    if (engine::GameObject* view = _notUsedView.Get())
        view->SetActive(false);
    if (engine::GameObject* view = _usedView.Get())
        view->SetActive(true);
}

}  // namespace Quorvane::Gameplay
