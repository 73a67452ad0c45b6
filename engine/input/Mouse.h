#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/input/InputDevice.h"

namespace engine::input {

enum class MouseButton { Left, Right, Middle, Forward, Back };

// Controls: "position" (pixels, origin at the bottom left, y up), "delta" and "scroll" (summed
// between two input updates, zero again at the next), "leftButton", "rightButton", "middleButton",
// "forwardButton", "backButton". The window build turns its y-down coordinates round.
class Mouse final : public InputDevice {
public:
    explicit Mouse(std::string name = "Mouse");

    void SetPosition(glm::vec2 position);
    void AddDelta(glm::vec2 delta);
    // A motion: adds to the delta and moves the position with it.
    void Move(glm::vec2 delta);
    void AddScroll(glm::vec2 scroll);
    void SetButton(MouseButton button, bool down);

    glm::vec2 Position() const { return _position.Read(); }
    glm::vec2 Delta() const { return _delta.Read(); }
    glm::vec2 Scroll() const { return _scroll.Read(); }
    bool IsButtonDown(MouseButton button) const;

    static const char* ButtonName(MouseButton button);

private:
    StateControl& _position;
    StateControl& _delta;
    StateControl& _scroll;
};

}  // namespace engine::input
