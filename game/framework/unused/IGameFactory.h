#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/framework/IService.h"
#include "game/persistence/SavedProgress.h"

namespace Quorvane::Infrastructure::Factory {

// The hero-and-hud factory of an earlier layout of the project; no caller in the game.
class IGameFactory : public Quorvane::Services::IService {
public:
    virtual const std::vector<PersistentProgress::ISavedProgressReader*>& ProgressReaders() const = 0;
    virtual const std::vector<PersistentProgress::ISavedProgress*>& ProgressWriters() const = 0;

    virtual engine::GameObject* CreateHero(engine::GameObject& at) = 0;
    virtual engine::GameObject* CreateHud() = 0;
    virtual void Cleanup() = 0;
};

}  // namespace Quorvane::Infrastructure::Factory
