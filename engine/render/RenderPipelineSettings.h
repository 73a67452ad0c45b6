#pragma once

#include <glm/vec2.hpp>

namespace engine::render {

// Settings of the render pipeline as a whole. The render scale sizes the picture of the 3D scene
// against the window (the interface is always drawn at full size); the game lowers it when frames
// run slow. One instance is an engine service.
class RenderPipelineSettings {
public:
    static constexpr float kMinRenderScale = 0.1f;
    static constexpr float kMaxRenderScale = 2.0f;

    float RenderScale() const { return _renderScale; }
    // Clamped to the range above; a value that is not a number leaves the scale as it was.
    void SetRenderScale(float scale);

    // The scene's picture size for a window of `window` pixels: each side scaled and rounded, at
    // least one pixel.
    glm::ivec2 SceneSize(glm::ivec2 window) const;

private:
    float _renderScale = 1.0f;
};

}  // namespace engine::render
