#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "game/framework/unused/EnemyType.h"

namespace Quorvane::Infrastructure::Factory {

// A test factory for enemy copies; no caller in the game.
class IEnemyFactory {
public:
    virtual ~IEnemyFactory() = default;
    virtual void Load() = 0;
    virtual engine::GameObject* Create(EnemyType type, const glm::vec3& position) = 0;
};

}  // namespace Quorvane::Infrastructure::Factory
