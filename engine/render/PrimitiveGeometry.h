#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/PrimitiveMesh.h"

namespace engine::render {

// `uv` runs 0 to 1 across each face of a box or plane (u right, v up as the face is seen), around
// and up the round shapes, and over the discs of a cylinder as seen from above.
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv{0.0f};
};

// Triangles wound counter-clockwise seen from outside; made once per primitive by the backend.
struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// The shapes of PrimitiveMesh: box, sphere and quad of unit size, capsule and cylinder 1 wide and 2
// high, the plane 1 by 1 facing up (y), the quad facing forward's opposite (+z), all about the origin.
MeshGeometry BuildPrimitive(PrimitiveMesh mesh);

}  // namespace engine::render
