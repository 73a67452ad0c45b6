#pragma once

#include "game/player/input/onscreen/FloatingJoystick.h"

namespace Quorvane::Input {

// A floating stick whose ring also follows the finger once it is dragged further than
// moveThreshold ring radii from the centre.
class DynamicJoystick final : public FloatingJoystick {
public:
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value);

    void OnStart() override;

    static void Describe(engine::data::Fields<DynamicJoystick>& fields) {
        DescribeJoystick(fields);
        fields.Add("moveThreshold", &DynamicJoystick::moveThreshold);
    }

protected:
    void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius) override;

private:
    float moveThreshold = 1.0f;
};

}  // namespace Quorvane::Input
