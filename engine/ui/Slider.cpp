/*
 * Turns code calls, pointer positions and direction keys into one stored value, and moves the fill
 * and handle anchors to match. Pointer and key input end in Set, which constrains the value,
 * updates the anchors and then notifies. Changes of range or rounding end in Settle, which does
 * the same but needs the value read before the change. The anchors move before listeners run, so a
 * listener finds them at the new value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

void Slider::SetMinValue(float minValue) {
    if (!std::isfinite(minValue))
        return;
    // Read before the field changes, because Value() constrains by the present range: at 8 in 0 to
    // 10, a new minimum of 9 gives 8 here and 9 in Settle, so listeners are told.
    const float before = Value();
    _minValue = minValue;
    Settle(before);
}

void Slider::SetMaxValue(float maxValue) {
    if (!std::isfinite(maxValue))
        return;
    const float before = Value();
    _maxValue = maxValue;
    Settle(before);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    const float before = Value();
    _wholeNumbers = wholeNumbers;
    Settle(before);
}

float Slider::NormalizedValue() const {
    const float range = _maxValue - _minValue;
    if (range == 0.0f)
        return 0.0f;
    // A backwards range works too, as the signs cancel: 7 in 10 to 0 gives (7 - 10) / -10 = 0.3.
    return std::clamp((Value() - _minValue) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    if (std::isnan(fraction))
        return;
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

float Slider::Constrain(float value) const {
    if (_wholeNumbers)
        value = std::round(value);
    // Rounded first, so the value stays in a range whose ends are not whole.
    return std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value))
        return;
    const float before = Value();
    _value = Constrain(value);
    UpdateVisuals();
    // Compared after constraining, so setting 1.2 on a 0 to 1 slider already at 1 raises nothing.
    if (notify && _value != before)
        RaiseThenCall(*this, onValueChanged, persistentCalls, _value);
}

void Slider::Settle(float before) {
    // Stores the constrained value over the old one, so widening the range again later does not
    // bring the old one back.
    _value = Value();
    UpdateVisuals();
    if (_value != before)
        RaiseThenCall(*this, onValueChanged, persistentCalls, _value);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::OnMove(MoveDirection direction) {
    if (direction != MoveDirection::Left && direction != MoveDirection::Right) {
        Selectable::OnMove(direction);
        return;
    }
    if (!IsInteractable())
        return;
    const float step = _wholeNumbers ? 1.0f : std::abs(_maxValue - _minValue) * 0.1f;
    // Left goes toward minValue, which shows at the left end whichever way round the range was given.
    const float towardMin = _maxValue >= _minValue ? -step : step;
    // With a range of 10 to 0, step and towardMin are both 1, so left takes 7 to 8; SetValue stops
    // it at the ends.
    SetValue(Value() + (direction == MoveDirection::Left ? towardMin : -towardMin));
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable())
        return;
    const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect)
        return;
    // The pointer read back through the slider's scale and turn, along its laid-out width.
    const Rect area = rect->ScreenRect();
    const std::optional<glm::vec2> laidOut = rect->ScreenToLaidOut(eventData.position);
    // A rectangle without width has no fraction to give and would divide by zero below.
    if (area.size.x <= 0.0f || !laidOut)
        return;
    // A drag may run past the ends: with the left edge at 100 and a width of 200, x = 350 gives
    // 1.25, which is clamped to 1.
    SetNormalizedValue((laidOut->x - area.min.x) / area.size.x);
}

void Slider::UpdateVisuals() {
    const float at = NormalizedValue();
    if (RectTransform* fill = fillRect.Get())
        fill->anchorMax.x = at;
    if (RectTransform* handle = handleRect.Get())
        handle->anchorMin.x = handle->anchorMax.x = at;
}

}  // namespace engine::ui
