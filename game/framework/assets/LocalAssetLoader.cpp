/*
 * Instantiates an addressed object, remembers it once the task succeeds, and later switches it off
 * and releases it.
 */
#include "game/framework/assets/LocalAssetLoader.h"

namespace Quorvane::Stable::AssetManagement {

engine::assets::Task<engine::GameObject*> LocalAssetLoader::InstantiateAndKeep(const std::string& assetId,
                                                                               engine::Transform* parent) {
    engine::assets::Task<engine::GameObject*> instantiated = _assets.InstantiateAsync(assetId, parent);
    instantiated.OnCompleted([this, alive = std::weak_ptr<const bool>(_alive)](const auto& done) {
        // A failed load leaves the object kept before as it was. The alive test comes first
        // because the loader may be gone by now.
        if (alive.lock() && done.IsCompletedSuccessfully())
            _cachedObject = done.Result();
    });
    return instantiated;
}

void LocalAssetLoader::Unload() {
    engine::GameObject* cached = _cachedObject.Get();
    if (!cached)
        return;
    cached->SetActive(false);
    _assets.ReleaseInstance(*cached);
    // Cleared so that a second Unload does nothing.
    _cachedObject = nullptr;
}

std::string LocalAssetLoader::MissingComponentError(const std::string& typeName) {
    return "NullReferenceException: the object of type " + typeName + " was missing when it was loaded";
}

}  // namespace Quorvane::Stable::AssetManagement
