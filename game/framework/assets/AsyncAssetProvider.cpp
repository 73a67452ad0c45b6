/*
 * Loads addressed assets and remembers each handle it opens, so that Release and Cleanup can give
 * them back. Both LoadAsset forms go through LoadCached, which answers from the cache of finished
 * loads or starts a new load; the completion callback copies a successful handle into that cache.
 * Handles stay in _handles after their loads finish, and dropping a key clears it from both maps.
 */
#include "game/framework/assets/AsyncAssetProvider.h"

namespace Quorvane::Stable::AssetManagement {

using engine::assets::AssetReference;
using engine::assets::LoadedAsset;
using engine::assets::LoadHandle;
using engine::assets::Task;

AsyncAssetProvider::AsyncAssetProvider(engine::assets::AddressedAssets& assets) : _assets(assets) {}

void AsyncAssetProvider::Initialize() {
    _assets.InitializeAsync();
}

Task<LoadedAsset> AsyncAssetProvider::LoadAsset(const std::string& key, std::type_index type) {
    return LoadCached(key, [&] { return _assets.LoadAssetAsync(key, type); });
}

Task<LoadedAsset> AsyncAssetProvider::LoadAsset(const AssetReference& reference, std::type_index type) {
    return LoadCached(reference.AssetGUID, [&] { return _assets.LoadAssetAsync(reference, type); });
}

Task<LoadedAsset> AsyncAssetProvider::LoadCached(const std::string& key,
                                                 const std::function<LoadHandle()>& startLoad) {
    // A cached asset of another type reads as none through LoadedAsset::As.
    if (const auto cached = _completedCache.find(key); cached != _completedCache.end())
        return Task<LoadedAsset>::FromResult(cached->second.GetTask().Result());

    LoadHandle handle = startLoad();
    // Only a load that succeeded is cached: a failed one is tried again by the next Load. The
    // completion finds its handle by its task, so that the task does not hold its own handle.
    handle.GetTask().OnCompleted(
        [this, alive = std::weak_ptr<const bool>(_alive), key](const Task<LoadedAsset>& done) {
            // The weak pointer is tested first: once the provider is destroyed, this must not be
            // touched.
            if (!alive.lock() || !done.IsCompletedSuccessfully())
                return;
            // Null when the key was released during the load; the result is then not cached.
            if (const LoadHandle* finished = Recorded(key, done))
                _completedCache.insert_or_assign(key, *finished);
        });
    // Two loads of one key that overlap leave two handles here, and Release gives back both.
    _handles[key].push_back(handle);
    return handle.GetTask();
}

// The pointer leads into a vector in _handles and holds only until that changes, so the caller
// copies the handle at once.
const LoadHandle* AsyncAssetProvider::Recorded(const std::string& key, const Task<LoadedAsset>& task) const {
    const auto found = _handles.find(key);
    if (found == _handles.end())
        return nullptr;
    for (const LoadHandle& handle : found->second) {
        if (handle.GetTask() == task)
            return &handle;
    }
    return nullptr;
}

Task<engine::Scene*> AsyncAssetProvider::LoadScene(const std::string& sceneName) {
    return _assets.LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
}

void AsyncAssetProvider::Release(const std::string& key) {
    const auto found = _handles.find(key);
    if (found == _handles.end())
        return;
    for (LoadHandle& handle : found->second)
        _assets.Release(handle);
    _completedCache.erase(key);
    _handles.erase(found);
}

void AsyncAssetProvider::Cleanup() {
    // No handles also means an empty cache, since a handle is cached only while it is recorded for
    // its key.
    if (_handles.empty())
        return;
    for (auto& [key, handles] : _handles) {
        for (LoadHandle& handle : handles)
            _assets.Release(handle);
    }
    _completedCache.clear();
    _handles.clear();
}

}  // namespace Quorvane::Stable::AssetManagement
