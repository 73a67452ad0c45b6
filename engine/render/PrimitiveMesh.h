#pragma once

namespace engine::render {

// The built-in shapes, each of unit size about its origin (the capsule and cylinder 2 high, as
// the physics capsule of radius 0.5 and height 2).
enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Plane, Quad };

}  // namespace engine::render
