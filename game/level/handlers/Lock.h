#pragma once

#include "game/level/ItemHandler.h"

namespace Quorvane::Gameplay {

// A plain key lock: everything it does is the handler's own.
class Lock : public ItemHandler {};

}  // namespace Quorvane::Gameplay
