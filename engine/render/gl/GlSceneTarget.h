#pragma once

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

namespace engine::render::gl {

// The offscreen picture the 3D scene is drawn into at the render scale, with depth and stencil;
// remade when its size changes, then stretched over the window.
class GlSceneTarget {
public:
    ~GlSceneTarget() { Release(); }

    // Binds it for drawing at `size`.
    void Bind(glm::ivec2 size);
    // Copies it over the window's framebuffer of `windowSize`, filtered.
    void BlitTo(glm::ivec2 windowSize) const;

private:
    void Release();

    GLuint _framebuffer = 0;
    GLuint _color = 0;
    GLuint _depthStencil = 0;
    glm::ivec2 _size{0};
};

}  // namespace engine::render::gl
