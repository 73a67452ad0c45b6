/*
 * Turns pointer drags into a movement value that is stored and raised through Output. Moves count
 * only between press and release, and both the late update and the release send zero so that no
 * movement lingers.
 */
#include "game/player/input/onscreen/FixedTouchField.h"

namespace Quorvane::Input {

void FixedTouchField::OnLateUpdate() {
    // Each movement counts for the frame it came in.
    if (_isPressed)
        Output(glm::vec2(0.0f));
}

void FixedTouchField::OnPointerDown(engine::ui::PointerEventData& /*eventData*/) {
    _isPressed = true;
}

void FixedTouchField::OnPointerUp(engine::ui::PointerEventData& /*eventData*/) {
    _isPressed = false;
    Output(glm::vec2(0.0f));
}

void FixedTouchField::OnPointerMove(engine::ui::PointerEventData& eventData) {
    if (!_isPressed)
        return;
    Output(ApplyInversion(eventData.delta) * _magnitudeMultiplier);
}

// With only Y inverted, (3, 2) becomes (3, -2); the multiplier is applied afterwards by the
// caller.
glm::vec2 FixedTouchField::ApplyInversion(glm::vec2 direction) const {
    return {_invertXOutputValue ? -direction.x : direction.x,
            _invertYOutputValue ? -direction.y : direction.y};
}

void FixedTouchField::Output(glm::vec2 direction) {
    _directionOutput = direction;
    engine::ui::RaiseThenCall(*this, TouchChanged, _touchChangedCalls, direction);
}

}  // namespace Quorvane::Input
