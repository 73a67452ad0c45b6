#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/EnabledList.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"

namespace engine::render {

// How a texture repeats over a mesh: `textureScale` times per metre of the drawn box's faces (so
// floors of any size share one plank width), or that many times across each face.
enum class TextureTiling { PerUnit, PerFace };

// Draws one primitive mesh in a colour on its local box (centre and size), placed by its object. Cameras cull
// it by its object's layer; the rendering-layer mask is a separate set of bits for effects that pick
// renderers. An optional texture (a resource path of a PNG) is multiplied into the colour; the
// emission colour is added to the lit colour, so lamps and screens glow in the dark.
class MeshRenderer final : public Renderer {
public:
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    glm::vec4 color{1.0f};
    glm::vec4 emission{0.0f, 0.0f, 0.0f, 1.0f};
    std::string texture;
    glm::vec2 textureScale{1.0f};
    TextureTiling textureTiling = TextureTiling::PerUnit;
    std::uint32_t renderingLayerMask = 1;

    // A colour for this renderer alone that leaves the shared colour untouched; cleared by
    // ClearColorOverride.
    void SetColorOverride(const glm::vec4& override) { _colorOverride = override; }
    void ClearColorOverride() { _colorOverride.reset(); }
    glm::vec4 DrawnColor() const { return _colorOverride.value_or(color); }
    // The same for the emission colour.
    void SetEmissionOverride(const glm::vec4& override) { _emissionOverride = override; }
    void ClearEmissionOverride() { _emissionOverride.reset(); }
    // The emission drawn: the block's emission colour, else the override, else the shared value;
    // times the block's emission intensity when it has one.
    glm::vec4 DrawnEmission() const;

    // This renderer's own shader property values (empty until set); a change is a copy read, changed
    // and written back, so the shared fields stay untouched.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _propertyBlock; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) {
        _propertyBlock = block;
        _hasPropertyBlock = true;
    }
    // Whether a block was ever given, empty or not.
    bool HasPropertyBlock() const { return _hasPropertyBlock; }

    // Enabled mesh renderers in the order they were enabled, so a frame need not search the world.
    static const std::vector<MeshRenderer*>& AllEnabled() { return EnabledList<MeshRenderer>::All(); }

    void OnEnable() override { EnabledList<MeshRenderer>::Add(*this); }
    void OnDisable() override { EnabledList<MeshRenderer>::Remove(*this); }

    static void Describe(data::Fields<MeshRenderer>& fields) {
        DescribeRenderer(fields);
        fields.Add("mesh", &MeshRenderer::mesh)
            .Add("color", &MeshRenderer::color)
            .Add("emission", &MeshRenderer::emission)
            .Add("texture", &MeshRenderer::texture)
            .Add("textureScale", &MeshRenderer::textureScale)
            .Add("textureTiling", &MeshRenderer::textureTiling)
            .Add("renderingLayerMask", &MeshRenderer::renderingLayerMask);
    }

private:
    std::optional<glm::vec4> _colorOverride;
    std::optional<glm::vec4> _emissionOverride;
    MaterialPropertyBlock _propertyBlock;
    bool _hasPropertyBlock = false;
};

}  // namespace engine::render
