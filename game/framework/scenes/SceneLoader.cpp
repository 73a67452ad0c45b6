/*
 * Runs scene loads and reloads as coroutines that poll the engine's asynchronous operations once a
 * frame and then call back. Load and Reload only start the routine and return, so work that needs
 * the new scene belongs in onLoaded. Unload and MoveToScene act directly, without the runner.
 */
#include "game/framework/scenes/SceneLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Quorvane::Stable::SceneManagement {
namespace {

engine::SceneManager& Scenes() {
    return engine::Engine::Current().Scenes();
}

}  // namespace

void SceneLoader::Load(const std::string& name, std::function<void()> onLoaded, LoadSceneMode mode) {
    _coroutineRunner.StartCoroutine(LoadScene(name, std::move(onLoaded), mode));
}

// The parameters are values because the routine outlives the call to Load, whose name is only a
// reference. Being static, it also does not depend on the loader object while it waits.
engine::Routine SceneLoader::LoadScene(std::string name, std::function<void()> onLoaded, LoadSceneMode mode) {
    if (Scenes().GetActiveScene().Name() == name) {
        // Callers may pass no callback, and calling an empty std::function throws, so it is tested
        // before each call.
        if (onLoaded)
            onLoaded();
        co_return;
    }
    const engine::AsyncOperation operation = Scenes().LoadSceneAsync(name, mode);
    while (!operation.IsDone())
        co_await engine::NextFrame();
    // A scene that cannot be built has been reported by the engine; there is nothing to call back.
    if (operation.Failed())
        co_return;
    if (onLoaded)
        onLoaded();
}

void SceneLoader::Reload(const std::string& name, std::function<void()> onLoaded, LoadSceneMode mode) {
    _coroutineRunner.StartCoroutine(ReloadScene(name, std::move(onLoaded), mode));
}

engine::Routine SceneLoader::ReloadScene(std::string name, std::function<void()> onLoaded,
                                         LoadSceneMode mode) {
    // Both operations are started before either is awaited, and the loop goes on while one of them
    // is unfinished. If the unload takes 3 frames and the load 10, the callback comes after the
    // load.
    const engine::AsyncOperation unload = Scenes().UnloadSceneAsync(name);
    const engine::AsyncOperation load = Scenes().LoadSceneAsync(name, mode);
    while (!unload.IsDone() || !load.IsDone())
        co_await engine::NextFrame();
    // Has to follow the wait, since the new scene is not there to be made active before its load
    // is done.
    Scenes().SetActiveScene(name);
    engine::Log::Info("Reloaded Scene");
    if (onLoaded)
        onLoaded();
}

void SceneLoader::Unload(const std::string& name) {
    // Starts the unload and returns at once; the operation is dropped, so the caller is not told
    // when it ends.
    Scenes().UnloadSceneAsync(name);
}

void SceneLoader::MoveToScene(engine::GameObject& object, const std::string& targetScene) {
    engine::World& world = engine::Engine::Current().GetWorld();
    engine::Scene* scene = world.FindScene(targetScene);
    if (!scene) {
        engine::Log::Warning("SceneLoader: no loaded scene '" + targetScene + "' to move '" + object.Name() +
                             "' into");
        return;
    }
    world.MoveToScene(object, *scene);
}

}  // namespace Quorvane::Stable::SceneManagement
