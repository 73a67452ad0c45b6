#pragma once

#include "engine/data/TypeRegistry.h"

namespace engine::tween {

// The easing curves by name and the shake settings record, for components that keep them as fields.
void RegisterTweenTypes(data::TypeRegistry& types);

}  // namespace engine::tween
