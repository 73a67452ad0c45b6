/*
 * Places the hidden ring at the pointer before the base handles the press, so the first offset is
 * measured from the ring's new position.
 */
#include "game/player/input/onscreen/FloatingJoystick.h"

namespace Quorvane::Input {

void FloatingJoystick::OnStart() {
    Joystick::OnStart();
    HideBackground();
}

void FloatingJoystick::OnPointerDown(engine::ui::PointerEventData& eventData) {
    ShowBackgroundAt(eventData.position);
    Joystick::OnPointerDown(eventData);
}

void FloatingJoystick::OnPointerUp(engine::ui::PointerEventData& eventData) {
    HideBackground();
    Joystick::OnPointerUp(eventData);
}

}  // namespace Quorvane::Input
