#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/PrimitiveMesh.h"

namespace engine::render {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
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
