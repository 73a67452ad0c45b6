#pragma once

#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/LayerMask.h"
#include "engine/physics/QueryTypes.h"

namespace engine {
class Collider;
}

namespace engine::physics {

class PhysicsModule;

// Queries on the running engine's physics module, for game code:
//     if (auto hit = Physics::Raycast(eye, forward, 20.0f, sightLayers)) Look(hit->gameObject);
// World space, right-handed, y up, forward -z. With no physics module every query finds nothing
// (and says so in the log once). See PhysicsModule for the rules of each query.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = kInfinity,
                                             LayerMask mask = LayerMask::Everything(),
                                             QueryTriggers triggers = QueryTriggers::UseDefault);
    static std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius,
                                                const glm::vec3& direction, float maxDistance = kInfinity,
                                                LayerMask mask = LayerMask::Everything(),
                                                QueryTriggers triggers = QueryTriggers::UseDefault);
    static std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius,
                                                LayerMask mask = LayerMask::Everything(),
                                                QueryTriggers triggers = QueryTriggers::UseDefault);
    // Whether anything touches or overlaps the sphere.
    static bool CheckSphere(const glm::vec3& centre, float radius, LayerMask mask = LayerMask::Everything(),
                            QueryTriggers triggers = QueryTriggers::UseDefault);

    // The running engine's module, or null.
    static PhysicsModule* Module();
};

}  // namespace engine::physics
