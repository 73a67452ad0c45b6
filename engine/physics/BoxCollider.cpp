#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"

namespace engine::physics {
namespace {

constexpr float kSmallest = 1e-4f;
constexpr float kMargin = 0.04f;

}  // namespace

glm::vec4 BoxCollider::ShapeSize(const glm::vec3& worldScale) const {
    return glm::vec4(glm::max(glm::abs(_size * worldScale) * 0.5f, glm::vec3(kSmallest)), 0.0f);
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const glm::vec4& size) const {
    const glm::vec3 half(size);
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet rounds a box's edges by its margin, inside the given size; thin boxes need a thin one.
    box->setMargin(std::min(kMargin, std::min({half.x, half.y, half.z}) * 0.5f));
    return box;
}

float BoxCollider::LocalSignedDistance(const glm::vec3& point, const glm::vec4& size) const {
    const glm::vec3 outside = glm::abs(point) - glm::vec3(size);
    return glm::length(glm::max(outside, glm::vec3(0.0f))) +
           std::min(std::max(outside.x, std::max(outside.y, outside.z)), 0.0f);
}

}  // namespace engine::physics
