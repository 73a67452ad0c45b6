#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class Collider;
namespace physics {
class CharacterController;
}

// Which sides of a character capsule touched something during one Move.
enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool Has(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

// One collider that a character capsule touched while it moved; delivered to every component of
// the capsule's object through Component::OnControllerHit, once per collider per Move.
struct ControllerHit {
    physics::CharacterController* controller = nullptr;
    Collider* collider = nullptr;  // what was touched
    glm::vec3 point{0.0f};         // the contact, in world space
    glm::vec3 normal{0.0f};        // of the touched surface, facing the capsule
    // The direction of the part of the move that met the collider: sideways for a wall, (0, -1, 0)
    // when the capsule came down onto it, (0, 1, 0) when it rose into it.
    glm::vec3 moveDirection{0.0f};
    float moveLength = 0.0f;  // how far that part of the move went before the contact
};

}  // namespace engine
