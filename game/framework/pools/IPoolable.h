#pragma once

#include "engine/core/Event.h"

namespace Quorvane::Tools::Pools {

// An object told when a pool hands it out and takes it back; nothing implements it yet.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual engine::Event<>& SpawnedEvent() = 0;
    virtual engine::Event<>& DespawnedEvent() = 0;
    virtual void Spawn() = 0;
    virtual void Despawn() = 0;
};

}  // namespace Quorvane::Tools::Pools
