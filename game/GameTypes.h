#pragma once

#include "engine/data/TypeRegistry.h"

namespace Latchkey {

// Every game type that scene and data files may name, and every component injection.
void RegisterGameTypes(engine::data::TypeRegistry& types);

}  // namespace Latchkey
