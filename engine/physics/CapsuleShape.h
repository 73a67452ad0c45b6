#pragma once

// The upright capsule shared by the capsule collider and the character capsule.
#include <memory>

#include <glm/glm.hpp>

class btCollisionShape;

namespace engine::physics {

// (radius, height end to end, 0, 0) at the given scale: the radius by the larger of x and z, the
// height by y, and never shorter than the two caps.
glm::vec4 CapsuleSize(float radius, float height, const glm::vec3& scale);
std::unique_ptr<btCollisionShape> BuildCapsule(const glm::vec4& size);
float CapsuleSignedDistance(const glm::vec3& point, const glm::vec4& size);

}  // namespace engine::physics
