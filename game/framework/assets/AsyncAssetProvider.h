#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/assets/IAssetProvider.h"

namespace Quorvane::Stable::AssetManagement {

// Addressed assets by key with a cache of finished loads: a key loads once and is served from the
// cache afterwards, until it is released. Loads started before one has finished each start again.
class AsyncAssetProvider final : public IAssetProvider {
public:
    explicit AsyncAssetProvider(engine::assets::AddressedAssets& assets);

    using IAssetProvider::Load;
    // The same, by reference, with its GUID as the cache key.
    template <class T>
    engine::assets::Task<std::shared_ptr<const T>> Load(const engine::assets::AssetReference& reference) {
        return LoadAsset(reference, typeid(T)).Then([](const engine::assets::LoadedAsset& asset) {
            return asset.As<T>();
        });
    }

    // Replaces the open scenes.
    engine::assets::Task<engine::Scene*> LoadScene(const std::string& sceneName) override;
    // Releases every load of the key and forgets it.
    void Release(const std::string& key) override;
    void Cleanup() override;
    // Starts the asset system's initialisation without waiting for it.
    void Initialize() override;

protected:
    engine::assets::Task<engine::assets::LoadedAsset> LoadAsset(const std::string& key,
                                                                std::type_index type) override;

private:
    engine::assets::Task<engine::assets::LoadedAsset> LoadAsset(
        const engine::assets::AssetReference& reference, std::type_index type);
    engine::assets::Task<engine::assets::LoadedAsset> LoadCached(
        const std::string& key, const std::function<engine::assets::LoadHandle()>& startLoad);
    // The handle of `key` whose load `task` is; null once the key has been released.
    const engine::assets::LoadHandle* Recorded(
        const std::string& key, const engine::assets::Task<engine::assets::LoadedAsset>& task) const;

    std::map<std::string, engine::assets::LoadHandle> _completedCache;
    std::map<std::string, std::vector<engine::assets::LoadHandle>> _handles;
    engine::assets::AddressedAssets& _assets;
    // Completions of loads that outlive the provider find it gone.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace Quorvane::Stable::AssetManagement
