#pragma once

#include "game/enemies/Enemy.h"

namespace Quorvane::Gameplay::Enemies {

// The pursuer that calls the others: when it starts chasing, every listening pursuer hears a noise
// where it stands.
class Ruv final : public Enemy {
public:
    void CallZelvra();
};

}  // namespace Quorvane::Gameplay::Enemies
