#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/InputDevice.h"

namespace engine::input {

// Controls: "leftStick" and "rightStick" (each with x, y, up, down, left, right), "dpad" (up, down,
// left, right, x, y), "buttonSouth" (usage "Submit"), "buttonEast" ("Cancel"), "buttonWest",
// "buttonNorth", "leftShoulder", "rightShoulder", "leftTrigger", "rightTrigger" (0 to 1),
// "leftStickPress", "rightStickPress", "start", "select".
class Gamepad final : public InputDevice {
public:
    explicit Gamepad(std::string name = "Gamepad");

    void SetStick(std::string_view stick, glm::vec2 value);
    void SetButton(std::string_view button, bool down);
    void SetTrigger(std::string_view trigger, float value);
    void SetDpad(glm::vec2 value);
};

}  // namespace engine::input
