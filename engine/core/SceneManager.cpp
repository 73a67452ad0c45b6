/*
 * Queues scene loads and unloads and carries them out when CompletePending runs. The caller and
 * the queue share one operation state, so a result set here shows in the caller's copy. A load
 * builds the new scene from held objects, clears the old scenes in Single mode, raises SceneBuilt
 * and only then releases the roots, so listeners get in before the objects' own callbacks.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AsyncOperation SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    AsyncOperation operation;
    _pending.push_back(Request{std::move(name), mode, false, operation});
    return operation;
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string name) {
    AsyncOperation operation;
    _pending.push_back(Request{std::move(name), LoadSceneMode::Additive, true, operation});
    return operation;
}

Scene& SceneManager::GetActiveScene() const {
    return _world.ActiveScene();
}

bool SceneManager::SetActiveScene(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene)
        return false;
    _world.SetActiveScene(*scene);
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    return _world.FindScene(name);
}

void SceneManager::CompletePending() {
    // Taking the batch out first keeps the loop on a fixed list: callbacks below may queue more
    // requests, and those wait for the next call.
    std::vector<Request> requests;
    requests.swap(_pending);
    for (const Request& request : requests) {
        if (request.unload) {
            Unload(request);
        } else {
            Load(request);
        }
        request.operation.Mutable().done = true;
    }
}

void SceneManager::Load(const Request& request) {
    Scene& scene = _world.CreateScene(request.name);
    const bool built = _source && _source->Build(request.name, scene, _world);
    if (!built) {
        if (!_source)
            Log::Error("scene '" + request.name + "' cannot load: no scene source");
        // Roots built so far go with the scene. The old scenes have not been touched yet, so a
        // failed Single load leaves them running.
        _world.RemoveScene(scene);
        request.operation.Mutable().failed = true;
        SceneLoadFailed.Raise(request.name, request.mode);
        return;
    }
    if (request.mode == LoadSceneMode::Single) {
        // Scenes() returns a copy, so scenes can be removed inside the loop. The new scene already
        // exists, so the world has one to fall back on as active.
        for (Scene* old : _world.Scenes()) {
            if (old == &scene || old == &_world.PersistentScene())
                continue;
            // Copied because RemoveScene frees the scene and its name, which the event still
            // needs.
            const std::string oldName = old->Name();
            _world.RemoveScene(*old);
            SceneUnloaded.Raise(oldName);
        }
        DropUnloadsOfRemovedScenes();
        _world.SetActiveScene(scene);
    }
    SceneBuilt.Raise(scene);
    // Activating one root runs callbacks that may destroy another or change the root list, hence a
    // copy made of handles.
    std::vector<Handle<GameObject>> roots(scene.RootObjects().begin(), scene.RootObjects().end());
    for (const auto& root : roots) {
        if (GameObject* alive = root.Get())
            _world.Release(*alive);
    }
    SceneLoaded.Raise(scene, request.mode);
}

// Components torn down with the old scenes may ask to unload scenes that the same load removes:
// those requests are done already.
void SceneManager::DropUnloadsOfRemovedScenes() {
    std::erase_if(_pending, [this](const Request& pending) {
        if (!pending.unload || GetSceneByName(pending.name))
            return false;
        pending.operation.Mutable().done = true;
        return true;
    });
}

void SceneManager::Unload(const Request& request) {
    Scene* scene = GetSceneByName(request.name);
    if (!scene) {
        Log::Warning("scene '" + request.name + "' cannot unload: it is not loaded");
        request.operation.Mutable().failed = true;
        return;
    }
    _world.RemoveScene(*scene);
    SceneUnloaded.Raise(request.name);
}

}  // namespace engine
