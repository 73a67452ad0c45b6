#pragma once

#include "engine/data/TypeRegistry.h"

namespace Quorvane::UI {

// The animated interface helpers that scene data names.
void RegisterHelperTypes(engine::data::TypeRegistry& types);

}  // namespace Quorvane::UI
