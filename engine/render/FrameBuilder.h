#pragma once

#include "engine/core/World.h"
#include "engine/render/FrameState.h"
#include "engine/render/QualityProfile.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureLibrary.h"

namespace engine::render {

// Works out what a frame draws: every enabled camera by depth with the mesh renderers it sees (its
// culling mask, its view volume, then the occlusion areas its position sees into), the outlines over
// them, the lights the quality level allows, and the interface of every enabled canvas. Backends only
// draw what this gives them. Without a texture library nothing carries a picture.
struct FrameInputs {
    const World& world;
    const RenderSettings& settings;
    const RenderPipelineSettings& pipeline;
    QualityProfile quality;
    glm::ivec2 windowSize;
    TextureLibrary* textures = nullptr;
};

FrameState BuildFrame(const FrameInputs& inputs);
// The same into an existing frame, which is cleared first; its lists keep their room for the next.
void BuildFrame(const FrameInputs& inputs, FrameState& frame);

// The box a primitive occupies about its origin, as half sizes.
glm::vec3 PrimitiveHalfExtents(PrimitiveMesh mesh);
// False when the box (model space half extents about the origin) lies wholly outside the view volume.
bool InViewVolume(const glm::mat4& modelViewProjection, const glm::vec3& halfExtents);

}  // namespace engine::render
