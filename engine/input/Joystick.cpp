/*
 * Builds a joystick's fixed set of named controls in the constructor; the setters then pass those
 * names to the inherited Write, so a name changed in one place has to change in the other.
 */
#include "engine/input/Joystick.h"

namespace engine::input {

Joystick::Joystick(std::string name) : InputDevice("Joystick", std::move(name)) {
    AddStick("stick");
    AddButton("trigger").AddUsage("PrimaryTrigger").AddUsage("PrimaryAction");
    AddControl<DpadControl>("hat").AddUsage("Hatswitch");
    AddControl<StateControl>("twist", ControlKind::Axis);
    AddButton("button2");
    AddButton("button3");
    AddButton("button4");
}

void Joystick::SetStick(glm::vec2 value) {
    Write("stick", value);
}

void Joystick::SetHat(glm::vec2 value) {
    Write("hat", value);
}

void Joystick::SetTrigger(bool down) {
    Write("trigger", down ? 1.0f : 0.0f);
}

// The caller supplies the control's name; a press is written as 1 and a release as 0.
void Joystick::SetButton(std::string_view button, bool down) {
    Write(button, down ? 1.0f : 0.0f);
}

}  // namespace engine::input
