#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputAction.h"

namespace Quorvane::Input {

// A template left in the project: handlers to bind to a movement action and a key, which note what
// they received in the log.
class TestInput final : public engine::Component {
public:
    // Keeps the movement and logs "OnMoved; direction: (x, y)".
    void OnMoved(const engine::input::InputActionContext& context);
    // Logs "OnClickKeyF".
    void OnClickKeyF(const engine::input::InputActionContext& context);

    glm::vec2 Move() const { return _move; }

    static void Describe(engine::data::Fields<TestInput>& /*fields*/) {}

private:
    glm::vec2 _move{0.0f};
};

}  // namespace Quorvane::Input
