#pragma once

#include "engine/data/TypeRegistry.h"

namespace engine::physics {

// The physics components and records that data files may name.
void RegisterPhysicsTypes(data::TypeRegistry& types);

}  // namespace engine::physics
