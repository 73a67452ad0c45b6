#pragma once

#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay::Enemies {

// The pursuers, their parts, their records and their level-building tools.
void RegisterEnemyTypes(engine::data::TypeRegistry& types);

}  // namespace Quorvane::Gameplay::Enemies
