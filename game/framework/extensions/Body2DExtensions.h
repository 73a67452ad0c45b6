#pragma once

#include <glm/vec2.hpp>

namespace Pellrune::Tools::Extensions {

enum class Body2DForceMode { Force, Impulse };

// What an explosion push needs of a 2-D physics body.
class IBody2D {
public:
    virtual ~IBody2D() = default;
    virtual glm::vec2 Position() const = 0;
    virtual void AddForce(const glm::vec2& force, Body2DForceMode mode) = 0;
};

class Body2DExtensions {
public:
    // Pushes the body away from `position`: full force at the centre, falling linearly to none at
    // `radius` and beyond. A non-zero `upwardsModifier` tilts the direction by adding to its y.
    static void AddExplosionForce(IBody2D& body, float force, const glm::vec2& position, float radius,
                                  float upwardsModifier = 0.0f,
                                  Body2DForceMode mode = Body2DForceMode::Force);
};

}  // namespace Pellrune::Tools::Extensions
