#pragma once

#include "engine/data/TypeRegistry.h"

namespace Quorvane::Tools {

// The scene utility components level designers place on objects.
void RegisterSceneUtilityTypes(engine::data::TypeRegistry& types);

}  // namespace Quorvane::Tools
