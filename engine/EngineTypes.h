#pragma once

#include "engine/data/TypeRegistry.h"

namespace engine {

// The engine's own components that scene files may name.
void RegisterEngineTypes(data::TypeRegistry& types);

}  // namespace engine
