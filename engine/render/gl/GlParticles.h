#pragma once

#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/render/FrameState.h"
#include "engine/render/gl/GlProgram.h"

namespace engine::render::gl {

// Draws a camera's particles as soft round quads facing it, unlit and alpha-blended, tested
// against the depth of the meshes but not writing it.
class GlParticles {
public:
    GlParticles();
    ~GlParticles();
    GlParticles(const GlParticles&) = delete;
    GlParticles& operator=(const GlParticles&) = delete;

    void Draw(const CameraView& view);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 corner;  // -1 to 1 across the quad, for the round fade
        glm::vec4 color;
    };

    GlProgram _program;
    GLuint _vertexArray = 0;
    GLuint _buffer = 0;
    std::vector<Vertex> _vertices;  // kept between frames so drawing does not allocate
};

}  // namespace engine::render::gl
