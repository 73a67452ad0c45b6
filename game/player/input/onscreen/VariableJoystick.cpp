/*
 * Switches one stick between three behaviours at run time. The stored type is checked at each
 * press, drag and release, while SetMode itself shows or hides the ring at once. A ring that is
 * not fixed is placed at the pointer before the base reads the press.
 */
#include "game/player/input/onscreen/VariableJoystick.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace Quorvane::Input {

void VariableJoystick::SetMoveThreshold(float value) {
    moveThreshold = std::fabs(value);
}

void VariableJoystick::OnStart() {
    Joystick::OnStart();
    // Saved before SetMode, which puts a fixed ring back at this position after presses have moved
    // it.
    if (background)
        fixedPosition = background->anchoredPosition;
    SetMode(joystickType);
}

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    if (type != JoystickType::Fixed) {
        HideBackground();
        return;
    }
    if (background) {
        background->anchoredPosition = fixedPosition;
        background->GetGameObject().SetActive(true);
    }
}

void VariableJoystick::OnPointerDown(engine::ui::PointerEventData& eventData) {
    if (joystickType != JoystickType::Fixed)
        ShowBackgroundAt(eventData.position);
    Joystick::OnPointerDown(eventData);
}

void VariableJoystick::OnPointerUp(engine::ui::PointerEventData& eventData) {
    if (joystickType != JoystickType::Fixed)
        HideBackground();
    Joystick::OnPointerUp(eventData);
}

// The shift moves the ring only; this event's value still comes from the offset measured before
// it.
void VariableJoystick::HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius) {
    if (joystickType == JoystickType::Dynamic)
        FollowPointer(magnitude, normalised, radius, moveThreshold);
    Joystick::HandleInput(magnitude, normalised, radius);
}

}  // namespace Quorvane::Input
