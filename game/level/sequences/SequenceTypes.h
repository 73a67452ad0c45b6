#pragma once

#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay {

// The scripted level sequences: the tutorial, the sub-level loader, the mystic room and the seasonal lights.
void RegisterSequenceTypes(engine::data::TypeRegistry& types);

}  // namespace Quorvane::Gameplay
