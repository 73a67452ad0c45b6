#pragma once

#include "engine/data/TypeRegistry.h"

namespace engine::anim {

void RegisterAnimTypes(data::TypeRegistry& types);

}  // namespace engine::anim
