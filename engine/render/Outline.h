#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/EnabledList.h"
#include "engine/data/TypeRegistry.h"

namespace engine::render {

// A coloured outline, `width` pixels wide, around every mesh renderer of its object and below it,
// drawn while the component is enabled. Under several, a renderer takes the nearest one above it.
class Outline final : public Component {
public:
    glm::vec4 color{1.0f};
    float width = 8.0f;

    static void Describe(data::Fields<Outline>& fields) {
        fields.Add("color", &Outline::color).Add("width", &Outline::width);
    }

    static const std::vector<Outline*>& AllEnabled() { return EnabledList<Outline>::All(); }
    void OnEnable() override { EnabledList<Outline>::Add(*this); }
    void OnDisable() override { EnabledList<Outline>::Remove(*this); }
};

}  // namespace engine::render
