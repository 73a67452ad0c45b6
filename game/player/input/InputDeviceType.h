/*
 * Device kinds with explicit numbers; 2 and 3 are unassigned.
 */
#pragma once

#include <cstdint>

namespace Quorvane::Input {

enum class InputDeviceType : std::int32_t {
    Keyboard = 0,
    Gamepad = 1,
    PSGamepad = 4,
    PS5Gamepad = 5,
    Switch = 6
};

}  // namespace Quorvane::Input
