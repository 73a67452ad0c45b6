#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/EnabledList.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"

namespace engine::render {

// Draws one primitive mesh in a colour on its local box (centre and size), placed by its object. Cameras cull
// it by its object's layer; the rendering-layer mask is a separate set of bits for effects that pick
// renderers.
class MeshRenderer final : public Renderer {
public:
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    glm::vec4 color{1.0f};
    std::uint32_t renderingLayerMask = 1;

    // A colour for this renderer alone that leaves the shared colour untouched; cleared by
    // ClearColorOverride.
    void SetColorOverride(const glm::vec4& override) { _colorOverride = override; }
    void ClearColorOverride() { _colorOverride.reset(); }
    glm::vec4 DrawnColor() const { return _colorOverride.value_or(color); }

    // Enabled mesh renderers in the order they were enabled, so a frame need not search the world.
    static const std::vector<MeshRenderer*>& AllEnabled() { return EnabledList<MeshRenderer>::All(); }

    void OnEnable() override { EnabledList<MeshRenderer>::Add(*this); }
    void OnDisable() override { EnabledList<MeshRenderer>::Remove(*this); }

    static void Describe(data::Fields<MeshRenderer>& fields) {
        DescribeRenderer(fields);
        fields.Add("mesh", &MeshRenderer::mesh)
            .Add("color", &MeshRenderer::color)
            .Add("renderingLayerMask", &MeshRenderer::renderingLayerMask);
    }

private:
    std::optional<glm::vec4> _colorOverride;
};

}  // namespace engine::render
