#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"

namespace engine::input {
class InputModule;
}

namespace engine::ui {

// Hands the mouse to the interface: each time the input module applies device state, a moved mouse
// is a pointer move and a button that went down or up is a pointer press or release, sent to the
// current event system; a click shorter than a frame still arrives as a press and a release.
// While it is off (the window build turns it off while the cursor looks round) nothing is sent, and
// a button held when it goes off is released.
class MousePointer final {
public:
    explicit MousePointer(input::InputModule& input);
    ~MousePointer();
    MousePointer(const MousePointer&) = delete;
    MousePointer& operator=(const MousePointer&) = delete;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

private:
    void Sample();

    input::InputModule& _input;
    Event<>::Token _token;
    bool _enabled = true;
    glm::vec2 _position{-1.0f};
    std::array<bool, 3> _down{};
};

}  // namespace engine::ui
