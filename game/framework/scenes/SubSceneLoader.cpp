/*
 * Loads scenes on top of the running one and keeps two class-wide records: the names requested
 * here and the loads still in progress. A name is recorded when its load starts, not when it ends.
 */
#include "game/framework/scenes/SubSceneLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Quorvane::Stable::SceneManagement {
namespace {

engine::SceneManager& Scenes() {
    return engine::Engine::Current().Scenes();
}

}  // namespace

void SubSceneLoader::LoadSubScene(const std::string& name) {
    // Finished entries go first, so a name found below means a load still running. Otherwise
    // "House", once loaded and unloaded, would keep its old entry and could not be loaded again.
    std::erase_if(_runningLoads, [](const auto& load) { return load.second.IsDone(); });
    if (Scenes().IsLoaded(name) || _runningLoads.contains(name))
        return;
    _runningLoads.emplace(name, Scenes().LoadSceneAsync(name, engine::LoadSceneMode::Additive));
    _loadedScenes.insert(name);
}

void SubSceneLoader::UnloadSubScene(const std::string& name, bool needRemove) {
    if (!Scenes().IsLoaded(name))
        return;
    Scenes().UnloadSceneAsync(name);
    if (needRemove)
        _loadedScenes.erase(name);
}

void SubSceneLoader::UnloadAllSubScenes() {
    const std::set<std::string> names = _loadedScenes;
    // Passing false leaves the record alone during the loop; it is cleared in one go afterwards.
    for (const std::string& name : names)
        UnloadSubScene(name, false);
    _loadedScenes.clear();
    _runningLoads.clear();
}

void SubSceneLoader::ShowList() {
    engine::Log::Info("_loadedScenes Count: " + std::to_string(_loadedScenes.size()));
    for (const std::string& name : _loadedScenes)
        engine::Log::Info(name);
}

}  // namespace Quorvane::Stable::SceneManagement
