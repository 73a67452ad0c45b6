#pragma once

#include "game/player/input/onscreen/Joystick.h"
#include "game/player/input/onscreen/JoystickType.h"

namespace Quorvane::Input {

// A stick that behaves as the type SetMode last chose: fixed where the scene put it, floating
// (appears under the finger) or dynamic (appears and follows).
class VariableJoystick final : public Joystick {
public:
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value);
    void SetMode(JoystickType type);

    void OnStart() override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

    static void Describe(engine::data::Fields<VariableJoystick>& fields) {
        DescribeJoystick(fields);
        fields.Add("moveThreshold", &VariableJoystick::moveThreshold)
            .Add("joystickType", &VariableJoystick::joystickType);
    }

protected:
    void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius) override;

private:
    float moveThreshold = 1.0f;
    JoystickType joystickType = JoystickType::Fixed;
    glm::vec2 fixedPosition{0.0f};
};

}  // namespace Quorvane::Input
