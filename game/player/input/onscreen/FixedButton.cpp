/*
 * Turns pointer presses into a stored state and notifications.
 */
#include "game/player/input/onscreen/FixedButton.h"

namespace Quorvane::Input {

void FixedButton::OnPointerDown(engine::ui::PointerEventData& /*eventData*/) {
    // A listener run by SetPressed may destroy this button, so OnDown is raised only if the handle
    // still holds.
    const engine::Handle<const engine::Component> alive(this);
    SetPressed(true);
    if (alive)
        engine::ui::RaiseThenCall(*this, OnDown, _onDownCalls);
}

void FixedButton::OnPointerUp(engine::ui::PointerEventData& /*eventData*/) {
    SetPressed(false);
}

void FixedButton::SetPressed(bool pressed) {
    _isPressed = pressed;
    engine::ui::RaiseThenCall(*this, OnStateChanged, _onStateChangedCalls, pressed);
}

}  // namespace Quorvane::Input
