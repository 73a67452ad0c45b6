/*
 * Logs what two input handlers receive and keeps the latest movement for Move.
 */
#include "game/player/input/TestInput.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace Quorvane::Input {

void TestInput::OnMoved(const engine::input::InputActionContext& context) {
    _move = context.ReadValue<glm::vec2>();
    char text[64];
    // Bounded by the buffer size, so longer text would be cut off and still terminated; (0.5, -1)
    // prints as (0.50, -1.00).
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(_move.x),
                  static_cast<double>(_move.y));
    engine::Log::Info(std::string("OnMoved; direction: ") + text);
}

void TestInput::OnClickKeyF(const engine::input::InputActionContext& /*context*/) {
    engine::Log::Info("OnClickKeyF");
}

}  // namespace Quorvane::Input
