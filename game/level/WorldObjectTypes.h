#pragma once

#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay {

// Doors, hiding places and simple interactables.
void RegisterWorldObjectTypes(engine::data::TypeRegistry& types);

}  // namespace Quorvane::Gameplay
