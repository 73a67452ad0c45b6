#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/di/Container.h"
#include "game/framework/assets/IAssets.h"
#include "game/framework/unused/IGameFactory.h"

namespace Quorvane::Infrastructure::Factory {

// Makes copies of resources and keeps the progress readers and writers among them; no caller in the
// game. The lists hold plain pointers: Cleanup before the registered objects go.
class GameFactory final : public IGameFactory {
public:
    using Dependencies = engine::di::Dependencies<Stable::AssetManagement::IAssets>;
    explicit GameFactory(Stable::AssetManagement::IAssets& assets) : _assets(assets) {}

    const std::vector<PersistentProgress::ISavedProgressReader*>& ProgressReaders() const override {
        return _progressReaders;
    }
    const std::vector<PersistentProgress::ISavedProgress*>& ProgressWriters() const override {
        return _progressWriters;
    }

    // This game has no hero or hud resource for it: both log and make nothing.
    engine::GameObject* CreateHero(engine::GameObject& at) override;
    engine::GameObject* CreateHud() override;
    void Cleanup() override;

    // A reader that also writes goes into both lists.
    void Register(PersistentProgress::ISavedProgressReader& reader);
    engine::GameObject* InstantiateRegistered(const std::string& path);
    engine::GameObject* InstantiateRegistered(const std::string& path, const glm::vec3& position);

private:
    engine::GameObject* RegisterReadersOf(engine::GameObject* copy);

    Stable::AssetManagement::IAssets& _assets;
    std::vector<PersistentProgress::ISavedProgressReader*> _progressReaders;
    std::vector<PersistentProgress::ISavedProgress*> _progressWriters;
};

}  // namespace Quorvane::Infrastructure::Factory
