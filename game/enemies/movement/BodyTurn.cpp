/*
 * Supplies the arithmetic for turning a body: a direction, the rotation that faces it, and a
 * limited step toward that rotation. The zero that DirectionTo gives for near-equal points makes
 * LookRotationOr keep the current rotation.
 */
#include "game/enemies/movement/BodyTurn.h"

#include <cmath>

namespace Quorvane::Gameplay::Enemies {

glm::quat LookRotationOr(const glm::vec3& direction, const glm::quat& current) {
    constexpr glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Straight up or down has no heading: keep the one there is.
    if (glm::length(direction) < 1e-5f || glm::length(glm::cross(direction, up)) < 1e-5f)
        return current;
    return glm::quatLookAtRH(glm::normalize(direction), up);
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // rounding from giving acos a value above 1.
    const float dot = std::fmin(std::fabs(glm::dot(from, to)), 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(dot));
    if (angle <= maxDegrees || angle < 1e-4f)
        return to;
    // With 90 degrees to go and a limit of 30, this moves a third of the way.
    return glm::slerp(from, to, maxDegrees / angle);
}

glm::vec3 DirectionTo(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 offset = to - from;
    const float length = glm::length(offset);
    return length < 1e-5f ? glm::vec3(0.0f) : offset / length;
}

}  // namespace Quorvane::Gameplay::Enemies
