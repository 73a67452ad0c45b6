#pragma once

#include "engine/data/TypeRegistry.h"

namespace engine::anim {

// The animation components that data files may name.
void RegisterAnimTypes(data::TypeRegistry& types);

}  // namespace engine::anim
