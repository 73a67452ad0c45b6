#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/AddressedAssets.h"
#include "engine/assets/Task.h"
#include "engine/di/Container.h"

namespace engine {
class Scene;
}

namespace Quorvane::Stable::AssetManagement {

// Assets by key and scenes by name, loaded asynchronously.
class IAssetProvider : public engine::di::IInitializable {
public:
    // The asset under `key` as a T (a template or a record type); none when it is another type.
    template <class T>
    engine::assets::Task<std::shared_ptr<const T>> Load(const std::string& key) {
        return LoadAsset(key, typeid(T)).Then([](const engine::assets::LoadedAsset& asset) {
            return asset.As<T>();
        });
    }
    virtual engine::assets::Task<engine::Scene*> LoadScene(const std::string& sceneName) = 0;
    virtual void Release(const std::string& key) = 0;
    virtual void Cleanup() = 0;

protected:
    virtual engine::assets::Task<engine::assets::LoadedAsset> LoadAsset(const std::string& key,
                                                                        std::type_index type) = 0;
};

}  // namespace Quorvane::Stable::AssetManagement
