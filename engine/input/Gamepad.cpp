/*
 * Creates a fixed set of named controls in the constructor and takes new state through setters
 * that write to a control by its name.
 */
#include "engine/input/Gamepad.h"

namespace engine::input {

Gamepad::Gamepad(std::string name) : InputDevice("Gamepad", std::move(name)) {
    AddStick("leftStick");
    AddStick("rightStick");
    AddControl<DpadControl>("dpad");
    AddButton("buttonSouth").AddUsage("Submit").AddUsage("PrimaryAction");
    AddButton("buttonEast").AddUsage("Cancel").AddUsage("Back");
    AddButton("buttonWest");
    AddButton("buttonNorth");
    AddButton("leftShoulder");
    AddButton("rightShoulder");
    AddButton("leftTrigger");
    AddButton("rightTrigger");
    AddButton("leftStickPress");
    AddButton("rightStickPress");
    AddButton("start").AddUsage("Menu");
    AddButton("select");
}

void Gamepad::SetStick(std::string_view stick, glm::vec2 value) {
    Write(stick, value);
}

void Gamepad::SetButton(std::string_view button, bool down) {
    // A held button reads as 1, past the 0.5 at which an action counts as pressed.
    Write(button, down ? 1.0f : 0.0f);
}

void Gamepad::SetTrigger(std::string_view trigger, float value) {
    Write(trigger, value);
}

void Gamepad::SetDpad(glm::vec2 value) {
    Write("dpad", value);
}

}  // namespace engine::input
