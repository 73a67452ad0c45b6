#pragma once

#include <glm/vec3.hpp>

namespace Quorvane::Input {

// Something a CharacterInputController can drive; nothing in the game implements it.
class IControllable {
public:
    virtual ~IControllable() = default;
    virtual void Move(const glm::vec3& direction) = 0;
    virtual void Jump() = 0;
};

}  // namespace Quorvane::Input
