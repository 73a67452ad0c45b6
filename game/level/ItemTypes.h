#pragma once

#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay {

// Items, stashes, their placement and keeper, and every kind of item handler.
void RegisterItemTypes(engine::data::TypeRegistry& types);

}  // namespace Quorvane::Gameplay
