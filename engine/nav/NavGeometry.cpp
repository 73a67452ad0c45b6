/*
 * Turns the colliders of a world into one list of world-space triangles for the navigation mesh
 * bake. CollectStaticGeometry filters the colliders through ShapesNavMesh and hands the accepted
 * ones to AddCollider, which reduces simple shapes to boxes and copies mesh triangles. All of them
 * append to the same vertex and index lists, so each addition offsets its indices by the number of
 * vertices already there.
 */
#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <array>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine::nav {

void NavGeometry::AddBox(const glm::vec3& centre, const glm::quat& rotation, const glm::vec3& halfExtents) {
    // Each face: its outward normal n and two edges u, v with u x v = n, so the winding faces out.
    struct Face {
        glm::vec3 n, u, v;
    };
    static constexpr std::array<Face, 6> kFaces{{
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    }};
    for (const Face& face : kFaces) {
        // Faces do not share corners: each adds four vertices and two triangles, so a box adds 24
        // vertices and 36 indices.
        const int first = static_cast<int>(vertices.size());
        for (const glm::vec2 corner :
             {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
            // For the +X face, corner (-1, -1) gives (1, -1, -1) times the half extents. The
            // extents must not be negative, or the box is mirrored and its winding can turn
            // inward.
            const glm::vec3 local = (face.n + face.u * corner.x + face.v * corner.y) * halfExtents;
            vertices.push_back(centre + rotation * local);
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

void NavGeometry::AddCollider(const Collider& collider) {
    // Mirrored objects have negative scales; the absolute value keeps radii and extents positive.
    const glm::vec3 scale = glm::abs(collider.GetTransform().LossyScale());
    const glm::vec3 centre = collider.WorldCentre();
    const glm::quat rotation = collider.WorldRotation();
    if (const auto* box = dynamic_cast<const physics::BoxCollider*>(&collider)) {
        AddBox(centre, rotation, glm::abs(box->Size() * scale) * 0.5f);
    } else if (const auto* sphere = dynamic_cast<const physics::SphereCollider*>(&collider)) {
        // The largest axis sets the size: radius 0.5 at scale (1, 2, 1) gives a box with half
        // extents of 1.
        AddBox(centre, rotation, glm::vec3(sphere->Radius() * std::max({scale.x, scale.y, scale.z})));
    } else if (const auto* capsule = dynamic_cast<const physics::CapsuleCollider*>(&collider)) {
        const float radius = capsule->Radius() * std::max(scale.x, scale.z);
        // The half height is never below the radius. Height 0.5 with radius 0.5 at scale 1 gives
        // max(0.25, 0.5) = 0.5, a cube around the sphere that is left.
        const float half = std::max(capsule->Height() * scale.y * 0.5f, radius);
        AddBox(centre, rotation, {radius, half, radius});
    } else if (const auto* mesh = dynamic_cast<const physics::MeshCollider*>(&collider)) {
        const glm::mat4 toWorld = collider.GetTransform().LocalToWorld();
        // The mesh's own indices start at 0. After one box, first is 24, so its index 2 becomes
        // 26.
        const int first = static_cast<int>(vertices.size());
        const int count = static_cast<int>(mesh->Vertices().size());
        for (const glm::vec3& vertex : mesh->Vertices())
            vertices.push_back(glm::vec3(toWorld * glm::vec4(vertex + mesh->Centre(), 1.0f)));
        // Adding 2 to i, rather than subtracting from the unsigned size, keeps an empty list from
        // wrapping around. Leftover indices are ignored: 7 of them give two triangles.
        for (std::size_t i = 0; i + 2 < mesh->Indices().size(); i += 3) {
            const int a = mesh->Indices()[i], b = mesh->Indices()[i + 1], c = mesh->Indices()[i + 2];
            // The physics module has already named a broken mesh in the log; its bad triangles are skipped.
            if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count)
                continue;
            indices.insert(indices.end(), {first + a, first + b, first + c});
        }
    }
}

bool ShapesNavMesh(const Collider& collider, LayerMask layers) {
    return collider.IsActiveAndEnabled() && !collider.IsTrigger() &&
           layers.Contains(collider.GetGameObject().Layer()) &&
           !dynamic_cast<const physics::CharacterController*>(&collider) && !collider.AttachedRigidbody();
}

NavGeometry CollectStaticGeometry(const World& world, LayerMask layers) {
    NavGeometry geometry;
    for (const Collider* collider : world.FindObjectsOfType<Collider>()) {
        if (ShapesNavMesh(*collider, layers))
            geometry.AddCollider(*collider);
    }
    return geometry;
}

}  // namespace engine::nav
