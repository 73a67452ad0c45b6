#pragma once

#include "engine/data/TypeRegistry.h"

namespace Quorvane::Input {

// The on-screen controls and the input templates that scene data names.
void RegisterInputTypes(engine::data::TypeRegistry& types);

}  // namespace Quorvane::Input
