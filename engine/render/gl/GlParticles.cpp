/*
 * Expands a camera's particles into world-space quads on the CPU and draws them in one call. Draw
 * rebuilds the vertex list, uploads it whole and leaves the shaders to project and round off the
 * quads. It sets the GL state it needs and afterwards puts blending, depth writes and culling back
 * to fixed values, not to what it found.
 */
#include "engine/render/gl/GlParticles.h"

#include <cstddef>

namespace engine::render::gl {
namespace {

const char* const kParticleVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 quadCorner;
out vec4 particleColor;
void main() {
    quadCorner = corner;
    particleColor = color;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// Opaque up to 0.6 of the radius, then fading to nothing at 1: a distance of 0.8 is halfway and
// gives a fade of 0.5. The quad's corners lie about 1.41 out and are discarded, which leaves a
// disc.
const char* const kParticleFragmentShader = R"(#version 330 core
in vec2 quadCorner;
in vec4 particleColor;
out vec4 fragment;
void main() {
    float fade = 1.0 - smoothstep(0.6, 1.0, length(quadCorner));
    if (fade <= 0.0)
        discard;
    fragment = vec4(particleColor.rgb, particleColor.a * fade);
}
)";

}  // namespace

GlParticles::GlParticles() : _program(kParticleVertexShader, kParticleFragmentShader) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

GlParticles::~GlParticles() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

// Particles blend in the order the view lists them, as nothing here sorts them. GLM indexes
// columns first, so fixing the second index reads a row.
void GlParticles::Draw(const CameraView& view) {
    if (view.particles.empty())
        return;
    // The camera's right and up in world space are the first two rows of the view rotation.
    const glm::vec3 right(view.view[0][0], view.view[1][0], view.view[2][0]);
    const glm::vec3 up(view.view[0][1], view.view[1][1], view.view[2][1]);
    _vertices.clear();
    for (const ParticleItem& particle : view.particles) {
        // Half the size each way from the centre: a particle of size 2 reaches 1 unit left, right,
        // up and down.
        const glm::vec3 across = right * (particle.size * 0.5f);
        const glm::vec3 along = up * (particle.size * 0.5f);
        const Vertex lowLeft{particle.position - across - along, {-1.0f, -1.0f}, particle.color};
        const Vertex lowRight{particle.position + across - along, {1.0f, -1.0f}, particle.color};
        const Vertex highRight{particle.position + across + along, {1.0f, 1.0f}, particle.color};
        const Vertex highLeft{particle.position - across + along, {-1.0f, 1.0f}, particle.color};
        // Two triangles sharing the diagonal from low left to high right, six vertices a particle.
        for (const Vertex& vertex : {lowLeft, lowRight, highRight, lowLeft, highRight, highLeft})
            _vertices.push_back(vertex);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    _program.Set("viewProjection", view.projection * view.view);
    glBindVertexArray(_vertexArray);
    // The vertex array does not hold this binding, and glBufferData writes to whatever buffer is
    // bound.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // glClear obeys the depth mask, so leaving it off would stop the next camera's depth clear.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine::render::gl
