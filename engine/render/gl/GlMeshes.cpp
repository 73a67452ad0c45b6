/*
 * Builds each primitive's geometry once and keeps it in GPU buffers, so drawing needs only a bind
 * and an indexed call. The enum value of a primitive is its index in the mesh array, both when
 * filling and when drawing. A GL context must be current for construction, drawing and
 * destruction.
 */
#include "engine/render/gl/GlMeshes.h"

#include <cstddef>

#include "engine/render/PrimitiveGeometry.h"

namespace engine::render::gl {

GlMeshes::GlMeshes() {
    for (std::size_t index = 0; index < kCount; ++index) {
        const MeshGeometry geometry = BuildPrimitive(static_cast<PrimitiveMesh>(index));
        Mesh& mesh = _meshes[index];
        glGenVertexArrays(1, &mesh.vertexArray);
        glGenBuffers(1, &mesh.vertices);
        glGenBuffers(1, &mesh.indices);
        // Bound before the buffers because the vertex array records the index buffer binding and
        // the attribute layout, which is all Draw restores.
        glBindVertexArray(mesh.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshVertex)),
                     geometry.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
                     geometry.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
        mesh.indexCount = static_cast<GLsizei>(geometry.indices.size());
    }
    // Unbound so that a later index buffer binding elsewhere cannot replace the last mesh's.
    glBindVertexArray(0);
}

GlMeshes::~GlMeshes() {
    for (Mesh& mesh : _meshes) {
        glDeleteBuffers(1, &mesh.indices);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteVertexArrays(1, &mesh.vertexArray);
    }
}

// A value outside the array throws from at(). The vertex array stays bound afterwards.
void GlMeshes::Draw(PrimitiveMesh mesh) const {
    const Mesh& drawn = _meshes.at(static_cast<std::size_t>(mesh));
    glBindVertexArray(drawn.vertexArray);
    // The null pointer is offset 0 in the bound index buffer, and the type matches the 32-bit
    // indices uploaded.
    glDrawElements(GL_TRIANGLES, drawn.indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine::render::gl
