#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/input/Touchscreen.h"

namespace engine::input {
class InputModule;
}

namespace engine::ui {

// Hands the touch screen to the interface: each time the input module applies device state, every
// finger that went down, moved or was lifted is sent to the current event system as a pointer of
// its own, so that on-screen controls and buttons work by touch. A tap shorter than a frame still
// arrives as a down and an up.
class TouchPointer final {
public:
    explicit TouchPointer(input::InputModule& input);
    ~TouchPointer();
    TouchPointer(const TouchPointer&) = delete;
    TouchPointer& operator=(const TouchPointer&) = delete;

private:
    struct Slot {
        const input::InputControl* touchIdControl = nullptr;
        const input::InputControl* pressControl = nullptr;
        const input::InputControl* positionControl = nullptr;
        int touchId = -1;
        bool down = false;
        glm::vec2 position{0.0f};
    };

    void Sample();

    input::InputModule& _input;
    Event<>::Token _token;
    std::array<Slot, input::Touchscreen::kSlotCount> _slots{};
};

}  // namespace engine::ui
