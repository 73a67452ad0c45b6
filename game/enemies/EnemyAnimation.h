#pragma once

namespace Quorvane::Gameplay::Enemies {

// The pursuers' animator parameters; "Idle" and "Magnitude" are declared for the controller only.
struct EnemyAnimation {
    static constexpr const char* Idle = "Idle";
    static constexpr const char* Magnitude = "Magnitude";
    static constexpr const char* Speed = "Speed";
    static constexpr const char* Patrol = "Patrol";
    static constexpr const char* HitID = "HitID";
    static constexpr const char* HitPlayer = "HitPlayer";
};

}  // namespace Quorvane::Gameplay::Enemies
