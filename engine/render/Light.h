#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/EnabledList.h"
#include "engine/data/TypeRegistry.h"

namespace engine::render {

enum class LightType { Point, Spot, Directional };

// A light at its object. Point and spot lights fade to nothing at `range`; a spot shines down the
// object's forward (-z) in a cone `spotAngle` degrees wide; a directional light lights everything
// from its forward, wherever the object stands.
class Light final : public Component {
public:
    LightType type = LightType::Point;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;

    // Enabled lights in the order they were enabled.
    static const std::vector<Light*>& AllEnabled() { return EnabledList<Light>::All(); }

    void OnEnable() override { EnabledList<Light>::Add(*this); }
    void OnDisable() override { EnabledList<Light>::Remove(*this); }

    static void Describe(data::Fields<Light>& fields) {
        fields.Add("type", &Light::type)
            .Add("color", &Light::color)
            .Add("intensity", &Light::intensity)
            .Add("range", &Light::range)
            .Add("spotAngle", &Light::spotAngle);
    }
};

}  // namespace engine::render
