/*
 * Turns a pointer position into a stick value. OnDrag measures the offset from the ring's centre
 * in ring radii, drops an unused axis, lets the virtual HandleInput adjust the result, then moves
 * the handle and sends the value to the control. A press takes the same path, and a release writes
 * zero. OnStart has to run first, since it finds the canvas whose scale the measurement uses. The
 * value sent is unsnapped: snapping happens only when the axes are read.
 */
#include "game/player/input/onscreen/Joystick.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectSpace.h"

namespace Quorvane::Input {
namespace {

// A zero vector stays zero, where dividing by its length would give NaN.
glm::vec2 Normalised(glm::vec2 value) {
    const float length = glm::length(value);
    return length > 0.0f ? value / length : glm::vec2(0.0f);
}

}  // namespace

void Joystick::OnStart() {
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    baseRect = GetGameObject().GetComponent<engine::ui::RectTransform>();
    canvas = baseRect ? baseRect->GetCanvas() : nullptr;
    if (!canvas)
        engine::Log::Error("The Joystick is not placed inside a canvas");
    if (!background || !handle) {
        engine::Log::Error("The Joystick on '" + GetGameObject().Name() + "' has no background or handle");
        return;
    }
    // OnDrag takes the background's local (0, 0) as the ring's centre, which relies on this pivot.
    background->pivot = glm::vec2(0.5f);
    handle->anchorMin = handle->anchorMax = handle->pivot = glm::vec2(0.5f);
    handle->anchoredPosition = glm::vec2(0.0f);
}

void Joystick::SetHandleRange(float value) {
    handleRange = std::fabs(value);
}

void Joystick::SetDeadZone(float value) {
    deadZone = std::fabs(value);
}

void Joystick::OnPointerDown(engine::ui::PointerEventData& eventData) {
    OnDrag(eventData);
}

float Joystick::CanvasScale() const {
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

void Joystick::OnDrag(engine::ui::PointerEventData& eventData) {
    if (!background || !handle)
        return;
    const glm::vec2 centre = engine::ui::LocalToScreenPoint(*background, glm::vec2(0.0f));
    const glm::vec2 radius = engine::ui::SizeInCanvasUnits(*background) * 0.5f;
    // A ring of no size (bad scene data) reads as a stick at rest rather than a division by zero.
    if (radius.x <= 0.0f || radius.y <= 0.0f)
        return;
    // With a radius of 100 canvas units and a scale of 2, a pointer 100 pixels right of the centre
    // gives 100 / 200 = 0.5.
    input = (eventData.position - centre) / (radius * CanvasScale());
    if (axisOptions == AxisOptions::Horizontal)
        input.y = 0.0f;
    else if (axisOptions == AxisOptions::Vertical)
        input.x = 0.0f;
    // HandleInput changes `input` in place, so the handle and the control below get the adjusted
    // value. The length is taken after an axis is dropped, so movement across a one-axis stick
    // counts for nothing.
    HandleInput(glm::length(input), Normalised(input), radius);
    handle->anchoredPosition = input * radius * handleRange;
    SendValueToControl(input);
}

void Joystick::HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 /*radius*/) {
    // A magnitude equal to the dead zone is still rest. Beyond it the value is not rescaled: with
    // a dead zone of 0.2, an offset of 0.25 stays 0.25.
    if (magnitude > deadZone) {
        if (magnitude > 1.0f)
            input = normalised;
    } else {
        input = glm::vec2(0.0f);
    }
}

void Joystick::OnPointerUp(engine::ui::PointerEventData& /*eventData*/) {
    input = glm::vec2(0.0f);
    if (handle)
        handle->anchoredPosition = glm::vec2(0.0f);
    // Written even at rest: the player stops at once.
    SendValueToControl(glm::vec2(0.0f));
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0.0f)
        return value;
    const float sign = value > 0.0f ? 1.0f : -1.0f;
    if (axisOptions != AxisOptions::Both)
        return sign;
    // The angle is measured from straight up, whichever side the stick leans to. At (0.2, 0.98) it
    // is about 11.5 degrees, so the horizontal axis snaps to 0 and the vertical to 1; at 45
    // degrees neither is zeroed.
    const float angle = glm::degrees(std::acos(glm::clamp(Normalised(input).y, -1.0f, 1.0f)));
    if (snapAxis == AxisOptions::Horizontal)
        return angle < 22.5f || angle > 157.5f ? 0.0f : sign;
    if (snapAxis == AxisOptions::Vertical)
        return angle > 67.5f && angle < 112.5f ? 0.0f : sign;
    return value;
}

glm::vec2 Joystick::ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const {
    if (!baseRect || !background)
        return glm::vec2(0.0f);
    const glm::vec2 local = engine::ui::ScreenToLocalPoint(*baseRect, screenPosition);
    const glm::vec2 size = engine::ui::SizeInCanvasUnits(*baseRect);
    // Moves the origin from the stick's pivot to the background's anchor: for a width of 200,
    // pivot 0.5 and anchor 0, a local x of -100 becomes -100 - 0 + 100 = 0.
    return local - background->anchorMax * size + baseRect->pivot * size;
}

void Joystick::ShowBackgroundAt(glm::vec2 screenPosition) {
    if (!background)
        return;
    background->anchoredPosition = ScreenPointToAnchoredPosition(screenPosition);
    background->GetGameObject().SetActive(true);
}

void Joystick::HideBackground() {
    if (background)
        background->GetGameObject().SetActive(false);
}

// The ring moves by just the excess: a magnitude of 1.5, a threshold of 1 and a radius of 100
// shift it 50 units towards the pointer.
void Joystick::FollowPointer(float magnitude, glm::vec2 normalised, glm::vec2 radius, float moveThreshold) {
    if (background && magnitude > moveThreshold)
        background->anchoredPosition += normalised * (magnitude - moveThreshold) * radius;
}

}  // namespace Quorvane::Input
