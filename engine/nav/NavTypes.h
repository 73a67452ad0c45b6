#pragma once

#include "engine/data/TypeRegistry.h"

namespace engine::nav {

// The navigation components that data files may name.
void RegisterNavTypes(data::TypeRegistry& types);

}  // namespace engine::nav
