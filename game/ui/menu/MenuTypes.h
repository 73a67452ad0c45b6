#pragma once

#include "engine/data/TypeRegistry.h"

namespace Quorvane::UI {

// The main menu's components, and the handlers its scene may bind to its controls.
void RegisterMenuTypes(engine::data::TypeRegistry& types);

}  // namespace Quorvane::UI
