#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/OnScreenControl.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "game/player/input/onscreen/AxisOptions.h"

namespace Quorvane::Input {

// An on-screen stick: a handle inside a round background, pressed and dragged by a pointer. Its value
// (at most 1 long, in ring radii) goes into the device control at its control path, so the Move
// action reads it like a hardware stick. Idle at (0, 0) with the handle centred until pressed,
// following the pointer while dragged, and idle again on release.
class Joystick : public engine::ui::OnScreenControl,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IPointerUpHandler {
public:
    void OnStart() override;

    // The value's axes, snapped to -1, 0 or 1 when asked to.
    float Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
    float Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }
    glm::vec2 Direction() const { return {Horizontal(), Vertical()}; }

    float HandleRange() const { return handleRange; }
    void SetHandleRange(float value);
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value);
    AxisOptions GetAxisOptions() const { return axisOptions; }
    void SetAxisOptions(AxisOptions value) { axisOptions = value; }
    bool SnapX() const { return snapX; }
    void SetSnapX(bool value) { snapX = value; }
    bool SnapY() const { return snapY; }
    void SetSnapY(bool value) { snapY = value; }

    std::string ControlPath() const override { return _controlPath; }
    void SetControlPath(std::string path) override { _controlPath = std::move(path); }

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) final;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    // The handle follows from the first pixel the pointer moves.
    bool UsesDragThreshold() const override { return false; }

    template <class Self>
    static void DescribeJoystick(engine::data::Fields<Self>& fields) {
        fields.Add("_controlPath", &Joystick::_controlPath)
            .Add("handleRange", &Joystick::handleRange)
            .Add("deadZone", &Joystick::deadZone)
            .Add("axisOptions", &Joystick::axisOptions)
            .Add("snapX", &Joystick::snapX)
            .Add("snapY", &Joystick::snapY)
            .Add("background", &Joystick::background)
            .Add("handle", &Joystick::handle);
    }
    static void Describe(engine::data::Fields<Joystick>& fields) { DescribeJoystick(fields); }

protected:
    // `magnitude` and `normalised` are the pointer's offset from the ring's centre in ring radii;
    // `radius` is the ring's in canvas units. Applies the dead zone and keeps the value within 1.
    virtual void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius);
    // A screen point as the background's anchored position within the stick's own rectangle.
    glm::vec2 ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const;
    // For the rings that appear under the finger and follow it.
    void ShowBackgroundAt(glm::vec2 screenPosition);
    void HideBackground();
    void FollowPointer(float magnitude, glm::vec2 normalised, glm::vec2 radius, float moveThreshold);

    float handleRange = 1.0f;
    float deadZone = 0.0f;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    engine::Handle<engine::ui::RectTransform> background;
    engine::Handle<engine::ui::RectTransform> handle;
    engine::Handle<engine::ui::RectTransform> baseRect;
    engine::Handle<engine::ui::Canvas> canvas;
    glm::vec2 input{0.0f};

private:
    float SnapFloat(float value, AxisOptions snapAxis) const;
    float CanvasScale() const;

    std::string _controlPath;
};

}  // namespace Quorvane::Input
