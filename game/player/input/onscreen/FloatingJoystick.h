#pragma once

#include "game/player/input/onscreen/Joystick.h"

namespace Quorvane::Input {

// A stick whose ring is hidden until a press, and then appears under the finger.
class FloatingJoystick : public Joystick {
public:
    void OnStart() override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

    static void Describe(engine::data::Fields<FloatingJoystick>& fields) { DescribeJoystick(fields); }
};

}  // namespace Quorvane::Input
