#pragma once

#include "engine/data/TypeRegistry.h"

namespace engine::ui {

// The interface components and enums that data files may name, and the engine methods they may bind.
void RegisterUiTypes(data::TypeRegistry& types);

}  // namespace engine::ui
