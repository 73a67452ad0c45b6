#pragma once

#include <glm/glm.hpp>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace engine::physics {

// Whether a query reports trigger colliders. UseDefault follows the module's setting, which is
// Ignore unless changed with PhysicsModule::SetQueriesHitTriggers.
enum class QueryTriggers { UseDefault, Ignore, Collide };

// The nearest collider a ray or sphere cast reached. The pointers stay valid until the collider or
// its object is destroyed (at the earliest at the end of the frame); keep a Handle to hold on longer.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's object
    GameObject* bodyObject = nullptr;  // the attached body's object, else the collider's object
    float distance = 0.0f;             // along the cast from its origin
    glm::vec3 point{0.0f};             // on the collider's surface, in world space
    glm::vec3 normal{0.0f};            // of the surface at the point, facing the cast
};

// The longest ray or sweep a query makes; longer (or infinite) distances are cut to it.
constexpr float kMaxQueryDistance = 10000.0f;

}  // namespace engine::physics
