/*
 * Runs the base installation first, since that reads the item's pose as the start of the flight,
 * and only then puts the item to the view's place.
 */
#include "game/level/handlers/PutToInstalledViewItemInstaller.h"

namespace Quorvane::Gameplay {

void PutToInstalledViewItemInstaller::Use(Item* item) {
    ItemInstaller::Use(item);
    engine::GameObject* view = _installedView.Get();
    if (item && view)
        item->PutToPlace(view->GetTransform());
}

}  // namespace Quorvane::Gameplay
