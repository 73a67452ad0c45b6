/*
 * Declares the one call that enters the rendering types in a registry.
 */
#pragma once

#include "engine/data/TypeRegistry.h"

namespace engine::render {

void RegisterRenderTypes(data::TypeRegistry& types);

}  // namespace engine::render
