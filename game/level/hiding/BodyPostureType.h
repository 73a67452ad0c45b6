#pragma once

namespace Quorvane::Gameplay {

// How the player is held inside a hiding place.
enum class BodyPostureType { Standing = 0, Sitting = 1, Lying = 2 };

}  // namespace Quorvane::Gameplay
