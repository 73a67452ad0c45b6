#pragma once

#include "game/enemies/Enemy.h"

namespace Quorvane::Gameplay::Enemies {

// The plain pursuer.
class Zelvra final : public Enemy {};

}  // namespace Quorvane::Gameplay::Enemies
