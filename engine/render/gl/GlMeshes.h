#pragma once

#include <array>

#include <epoxy/gl.h>

#include "engine/render/PrimitiveMesh.h"

namespace engine::render::gl {

// Every primitive uploaded once: position at attribute 0, normal at 1, uv at 2.
class GlMeshes {
public:
    GlMeshes();
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    void Draw(PrimitiveMesh mesh) const;

private:
    struct Mesh {
        GLuint vertexArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };
    static constexpr std::size_t kCount = 6;
    std::array<Mesh, kCount> _meshes;
};

}  // namespace engine::render::gl
