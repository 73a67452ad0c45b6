/*
 * Keeps references to the position, delta and scroll controls, which the motion methods write
 * directly, while buttons are looked up by the name that ButtonName gives. Delta and scroll writes
 * accumulate, so several calls between two updates sum up, whereas SetPosition replaces the value.
 * Move does both jobs for a relative motion.
 */
#include "engine/input/Mouse.h"

namespace engine::input {

// The references are bound in the initializer list because a reference can't be set later, and the
// body already uses them.
Mouse::Mouse(std::string name)
    : InputDevice("Mouse", std::move(name)),
      _position(AddControl<StateControl>("position", ControlKind::Vector2)),
      _delta(TrackAccumulation(AddControl<StateControl>("delta", ControlKind::Vector2, true))),
      _scroll(TrackAccumulation(AddControl<StateControl>("scroll", ControlKind::Vector2, true))) {
    AddVectorParts(_position, false);
    AddVectorParts(_delta, true);
    AddVectorParts(_scroll, true);
    AddButton("leftButton").AddUsage("PrimaryAction");
    AddButton("rightButton").AddUsage("SecondaryAction");
    AddButton("middleButton");
    AddButton("forwardButton");
    AddButton("backButton");
}

void Mouse::SetPosition(glm::vec2 position) {
    Write(_position, position);
}

void Mouse::AddDelta(glm::vec2 delta) {
    Write(_delta, delta, true);
}

void Mouse::Move(glm::vec2 delta) {
    Write(_delta, delta, true);
    // Accumulates as well, so the move starts from what earlier writes left: (10, 5) with a delta
    // of (3, -1) becomes (13, 4).
    Write(_position, delta, true);
}

void Mouse::AddScroll(glm::vec2 scroll) {
    Write(_scroll, scroll, true);
}

void Mouse::SetButton(MouseButton button, bool down) {
    // The lookup result is used unchecked, so ButtonName and the constructor must agree on the
    // names.
    Write(*FindControl(ButtonName(button)), glm::vec2(down ? 1.0f : 0.0f, 0.0f));
}

bool Mouse::IsButtonDown(MouseButton button) const {
    return FindControl(ButtonName(button))->IsPressed();
}

const char* Mouse::ButtonName(MouseButton button) {
    switch (button) {
        case MouseButton::Left:
            return "leftButton";
        case MouseButton::Right:
            return "rightButton";
        case MouseButton::Middle:
            return "middleButton";
        case MouseButton::Forward:
            return "forwardButton";
        case MouseButton::Back:
            return "backButton";
    }
    // Reached only with a value outside the enum, such as one made by a cast, which then counts as
    // the left button.
    return "leftButton";
}

}  // namespace engine::input
