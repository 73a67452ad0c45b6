#pragma once

namespace Quorvane::Infrastructure::Factory {

// The enemies of EnemyFactory; no caller in the game.
enum class EnemyType { Melee = 0, Ranger = 1 };

}  // namespace Quorvane::Infrastructure::Factory
