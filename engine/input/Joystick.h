#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/InputDevice.h"

namespace engine::input {

// Controls: "stick" (with x, y, up, down, left, right), "trigger" (usage "PrimaryTrigger"), "hat"
// (a d-pad, usage "Hatswitch"), "twist", "button2" to "button4".
class Joystick final : public InputDevice {
public:
    explicit Joystick(std::string name = "Joystick");

    void SetStick(glm::vec2 value);
    void SetHat(glm::vec2 value);
    void SetTrigger(bool down);
    void SetButton(std::string_view button, bool down);
};

}  // namespace engine::input
