#pragma once

namespace Quorvane::Gameplay::Enemies {

// The pursuers' animator parameters; "Idle" and "Magnitude" are declared for the controller only.
// "Chase" (true while the pursuer chases or catches the player) lets the controller play the clips
// that raise IKControl's look-at flag.
struct EnemyAnimation {
    static constexpr const char* Idle = "Idle";
    static constexpr const char* Magnitude = "Magnitude";
    static constexpr const char* Speed = "Speed";
    static constexpr const char* Patrol = "Patrol";
    static constexpr const char* HitID = "HitID";
    static constexpr const char* HitPlayer = "HitPlayer";
    static constexpr const char* Chase = "Chase";
};

}  // namespace Quorvane::Gameplay::Enemies
