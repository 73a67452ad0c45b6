#pragma once

#include "game/level/ItemHandler.h"

namespace Quorvane::Gameplay {

// A socket that keeps the item it takes on show in the world; placing it comes with the
// handlers' own step.
class PutToInstalledViewItemInstaller : public ItemHandler {};

}  // namespace Quorvane::Gameplay
