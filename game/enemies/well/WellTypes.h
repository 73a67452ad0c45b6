#pragma once

#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay::Enemies {

// The jump scare at the old well.
void RegisterWellTypes(engine::data::TypeRegistry& types);

}  // namespace Quorvane::Gameplay::Enemies
