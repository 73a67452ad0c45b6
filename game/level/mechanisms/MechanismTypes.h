#pragma once

#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay {

// The multi-lock mechanisms: the plain one (a fuse box) and the bath, escape, old well and secret door.
void RegisterMechanismTypes(engine::data::TypeRegistry& types);

}  // namespace Quorvane::Gameplay
