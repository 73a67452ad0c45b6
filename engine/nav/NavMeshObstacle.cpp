/*
 * Tracks a box for the navigation module and measures how far an agent stands from it. While
 * enabled, the component is in the module's obstacle list and holds a pointer back to it; the
 * module calls GroundDistance before and after a planned step to decide whether the step is
 * blocked.
 */
#include "engine/nav/NavMeshObstacle.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavModule.h"

namespace engine::nav {

// Covers an object destroyed while still enabled. After OnDisable, or once the module itself is
// gone, the pointer is null and nothing is removed twice.
NavMeshObstacle::~NavMeshObstacle() {
    if (_module)
        _module->RemoveObstacle(*this);
}

void NavMeshObstacle::OnEnable() {
    _module = GetEngine().Service<NavModule>();
    if (_module)
        _module->AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (_module)
        _module->RemoveObstacle(*this);
    _module = nullptr;
}

float NavMeshObstacle::GroundDistance(const glm::vec3& feet, float height, glm::vec3& away) const {
    const Transform& transform = GetTransform();
    const glm::mat4 toWorld = transform.LocalToWorld();
    const glm::vec3 half = _size * 0.5f;
    // The box's height span in the world, from its eight corners: agents stand upright.
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                             (corner & 4) ? 1.0f : -1.0f);
        const float y = (toWorld * glm::vec4(_centre + sign * half, 1.0f)).y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    if (high < feet.y || low > feet.y + height)
        return std::numeric_limits<float>::max();
    // Nearest point of the box to the agent's axis at the box's middle height, measured across the ground.
    const glm::vec3 probe(feet.x, (toWorld * glm::vec4(_centre, 1.0f)).y, feet.z);
    // Clamping works only in the box's own axes, but the offset is taken back in world space, so
    // rotation and scale count. A unit box at the origin and feet at x = 2 give nearest x = 0.5,
    // distance 1.5 and `away` +x.
    const glm::vec3 local = transform.InverseTransformPoint(probe);
    const glm::vec3 nearest = glm::clamp(local, _centre - half, _centre + half);
    glm::vec3 offset = probe - glm::vec3(toWorld * glm::vec4(nearest, 1.0f));
    offset.y = 0.0f;
    const float distance = glm::length(offset);
    away = distance > 1e-6f ? offset / distance : glm::vec3(0.0f);
    return distance;
}

}  // namespace engine::nav
