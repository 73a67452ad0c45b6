#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::UI {

// Spins its object about its own axes at _rotation degrees per second of game time.
class Rotator final : public engine::Component {
public:
    void OnUpdate() override;

    static void Describe(engine::data::Fields<Rotator>& fields) {
        fields.Add("_rotation", &Rotator::_rotation);
    }

private:
    glm::vec3 _rotation{0.0f};
};

}  // namespace Quorvane::UI
