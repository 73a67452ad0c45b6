#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/LayerMask.h"

namespace engine {
class Collider;
class World;
}  // namespace engine

namespace engine::nav {

// The world-space triangles a navigation mesh is baked from.
struct NavGeometry {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;  // three per triangle, counter-clockwise seen from outside

    bool Empty() const { return indices.empty(); }
    void AddBox(const glm::vec3& centre, const glm::quat& rotation, const glm::vec3& halfExtents);
    void AddCollider(const Collider& collider);
};

// The bake rule: a collider shapes the mesh when it is enabled on an active object whose layer is
// in `layers`, is not a trigger, is not a character capsule, and has no Rigidbody on its object or a
// parent. Doors (and anything else that moves) carry a Rigidbody, kinematic or not, so the mesh runs
// through closed doorways and pursuers walk up to the doors to open them. Spheres and capsules are
// baked as their bounding boxes.
bool ShapesNavMesh(const Collider& collider, LayerMask layers);

// Every collider of the world's loaded scenes that ShapesNavMesh.
NavGeometry CollectStaticGeometry(const World& world, LayerMask layers);

}  // namespace engine::nav
