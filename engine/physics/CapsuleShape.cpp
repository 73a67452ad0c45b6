/*
 * Packs an upright capsule into a vector of radius and full height, then builds the Bullet shape
 * and measures distance from that same vector, so both agree on the surface.
 */
#include "engine/physics/CapsuleShape.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

namespace engine::physics {

glm::vec4 CapsuleSize(float radius, float height, const glm::vec3& scale) {
    const float r = std::max(std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.z)), 1e-4f);
    const float h = std::max(std::abs(height) * std::abs(scale.y), 2.0f * r);
    return {r, h, 0.0f, 0.0f};
}

std::unique_ptr<btCollisionShape> BuildCapsule(const glm::vec4& size) {
    // Bullet takes the length between the cap centres: radius 0.5 and height 2 give 1.
    return std::make_unique<btCapsuleShape>(size.x, size.y - 2.0f * size.x);
}

float CapsuleSignedDistance(const glm::vec3& point, const glm::vec4& size) {
    const float halfSegment = size.y * 0.5f - size.x;
    const glm::vec3 axisPoint(0.0f, std::clamp(point.y, -halfSegment, halfSegment), 0.0f);
    return glm::length(point - axisPoint) - size.x;
}

}  // namespace engine::physics
