/*
 * Sizes a sphere collider for Bullet: ShapeSize puts the world radius in x, which BuildShape and
 * LocalSignedDistance then read, the latter giving negative distances inside the sphere.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

namespace engine::physics {

glm::vec4 SphereCollider::ShapeSize(const glm::vec3& worldScale) const {
    const glm::vec3 scale = glm::abs(worldScale);
    // Radius 0.5 under scale (1, -3, 2) gives 1.5; the floor keeps a zero radius or scale from
    // giving a sphere without size.
    return {std::max(std::abs(_radius) * std::max({scale.x, scale.y, scale.z}), 1e-4f), 0.0f, 0.0f, 0.0f};
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const glm::vec4& size) const {
    return std::make_unique<btSphereShape>(size.x);
}

float SphereCollider::LocalSignedDistance(const glm::vec3& point, const glm::vec4& size) const {
    return glm::length(point) - size.x;
}

}  // namespace engine::physics
