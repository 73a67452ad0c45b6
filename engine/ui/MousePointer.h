#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "engine/core/EngineModule.h"

namespace engine {
class Engine;
}

namespace engine::ui {

// Hands the mouse to the interface: after each input update, a moved mouse is a pointer move and a
// button that went down or up is a pointer press or release, sent to the current event system.
// While it is off (the window build turns it off while the cursor looks round) nothing is sent, and
// a button held when it goes off is released.
class MousePointer final : public EngineModule {
public:
    explicit MousePointer(Engine& engine);
    ~MousePointer() override;
    MousePointer(const MousePointer&) = delete;
    MousePointer& operator=(const MousePointer&) = delete;

    void OnInput() override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

private:
    Engine& _engine;
    bool _enabled = true;
    glm::vec2 _position{-1.0f};
    std::array<bool, 3> _down{};
};

}  // namespace engine::ui
