/*
 * Forwards the collider's shape overrides to shared capsule functions, so the Bullet shape and the
 * distance test both work from the size vector made of radius, height and world scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/CapsuleShape.h"

namespace engine::physics {

glm::vec4 CapsuleCollider::ShapeSize(const glm::vec3& worldScale) const {
    return CapsuleSize(_radius, _height, worldScale);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const glm::vec4& size) const {
    return BuildCapsule(size);
}

float CapsuleCollider::LocalSignedDistance(const glm::vec3& point, const glm::vec4& size) const {
    return CapsuleSignedDistance(point, size);
}

}  // namespace engine::physics
