/*
 * Declares the call that registers the effect types for scene data.
 */
#pragma once

#include "engine/data/TypeRegistry.h"

namespace engine::fx {

void RegisterFxTypes(data::TypeRegistry& types);

}  // namespace engine::fx
