#pragma once

namespace Quorvane::Input {

// How a VariableJoystick behaves: a fixed ring, one that appears under the finger, or one that also
// follows the finger.
enum class JoystickType { Fixed = 0, Floating = 1, Dynamic = 2 };

}  // namespace Quorvane::Input
