#pragma once

#include <glm/glm.hpp>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace engine::physics {

class Rigidbody;

// One side's view of a contact that began in the last physics step.
struct Collision {
    Collider* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
    // This side's velocity minus the other's, as they met (before the step resolved the contact).
    glm::vec3 relativeVelocity{0.0f};
    float relativeSpeed = 0.0f;  // its length
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // pointing from the other collider toward this one
};

// Components that want to hear when contacts begin implement this beside Component:
//     class Prop final : public engine::Component, public engine::physics::CollisionListener { ... };
// It is called on the enabled components of the object that carries the collider's body (or of
// the collider's own object when it has no body), once each time a contact with another collider
// begins, after the step that found it. Only contacts with at least one dynamic body count.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& collision) = 0;

protected:
    ~CollisionListener() = default;
};

}  // namespace engine::physics
