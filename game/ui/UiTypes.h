#pragma once

#include "engine/data/TypeRegistry.h"

namespace Quorvane::UI {

// The window framework's components and records, and the windows built on it.
void RegisterWindowTypes(engine::data::TypeRegistry& types);
// The views outside the window framework: the heads-up display, the pause panel, key shortcuts.
void RegisterScreenViewTypes(engine::data::TypeRegistry& types);

}  // namespace Quorvane::UI
