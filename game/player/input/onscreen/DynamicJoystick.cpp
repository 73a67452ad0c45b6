/*
 * Adds a follow step to the floating stick and keeps its threshold from being negative.
 */
#include "game/player/input/onscreen/DynamicJoystick.h"

#include <cmath>

namespace Quorvane::Input {

void DynamicJoystick::SetMoveThreshold(float value) {
    moveThreshold = std::fabs(value);
}

void DynamicJoystick::OnStart() {
    // Scene data fills the field without the setter, so a loaded -1.5 becomes 1.5 here.
    SetMoveThreshold(moveThreshold);
    FloatingJoystick::OnStart();
}

void DynamicJoystick::HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius) {
    FollowPointer(magnitude, normalised, radius, moveThreshold);
    Joystick::HandleInput(magnitude, normalised, radius);
}

}  // namespace Quorvane::Input
