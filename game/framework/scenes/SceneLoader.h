#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "game/framework/tools/ICoroutineRunner.h"

namespace Quorvane::Stable::SceneManagement {

using LoadSceneMode = engine::LoadSceneMode;

// Loads scenes on the global runner, so a load survives the scene change it causes.
class SceneLoader {
public:
    using Dependencies = engine::di::Dependencies<Tools::ICoroutineRunner>;

    explicit SceneLoader(Tools::ICoroutineRunner& coroutineRunner) : _coroutineRunner(coroutineRunner) {}

    // Calls onLoaded in the first frame the scene is there; at once when it is the active scene.
    void Load(const std::string& name, std::function<void()> onLoaded = nullptr,
              LoadSceneMode mode = LoadSceneMode::Single);
    void Reload(const std::string& name, std::function<void()> onLoaded = nullptr,
                LoadSceneMode mode = LoadSceneMode::Single);
    void Unload(const std::string& name);
    // Moves a root object into another loaded scene.
    void MoveToScene(engine::GameObject& object, const std::string& targetScene);

private:
    static engine::Routine LoadScene(std::string name, std::function<void()> onLoaded, LoadSceneMode mode);
    static engine::Routine ReloadScene(std::string name, std::function<void()> onLoaded, LoadSceneMode mode);

    Tools::ICoroutineRunner& _coroutineRunner;
};

}  // namespace Quorvane::Stable::SceneManagement
