#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Quorvane::Gameplay::Enemies {

// The rotation that faces `direction` with world up; `current` when there is no direction to face.
glm::quat LookRotationOr(const glm::vec3& direction, const glm::quat& current);
// Moves `from` toward `to` by at most `maxDegrees`; the target itself when it is closer.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
// The direction from `from` to `to`, or zero below 1e-5 of length.
glm::vec3 DirectionTo(const glm::vec3& from, const glm::vec3& to);

}  // namespace Quorvane::Gameplay::Enemies
