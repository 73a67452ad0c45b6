#include "game/framework/extensions/Body2DExtensions.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Pellrune::Tools::Extensions {
namespace {

constexpr float kMinDirectionLength = 0.00001f;

}  // namespace

void Body2DExtensions::AddExplosionForce(IBody2D& body, float force, const glm::vec2& position, float radius,
                                         float upwardsModifier, Body2DForceMode mode) {
    const glm::vec2 offset = body.Position() - position;
    const float distance = glm::length(offset);

    glm::vec2 direction(0.0f);
    if (upwardsModifier != 0.0f) {
        const glm::vec2 tilted(offset.x, offset.y + upwardsModifier);
        const float length = glm::length(tilted);
        if (length > kMinDirectionLength)
            direction = tilted / length;
    } else if (distance > 0.0f) {
        // A body exactly at the centre has no direction to be pushed in: zero, not NaN.
        direction = offset / distance;
    }

    // The falloff uses the distance before the upward tilt. No radius reaches nothing.
    const float reach = radius > 0.0f ? std::clamp(distance / radius, 0.0f, 1.0f) : 1.0f;
    body.AddForce(direction * (force * (1.0f - reach)), mode);
}

}  // namespace Pellrune::Tools::Extensions
