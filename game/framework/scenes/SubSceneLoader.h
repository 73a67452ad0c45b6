#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/SceneManager.h"

namespace Quorvane::Stable::SceneManagement {

// Adds named sub-scenes to the running level and removes them again. Class-wide: the set of names
// whose load this class started lives for the whole run.
class SubSceneLoader {
public:
    static void LoadSubScene(const std::string& name);
    static void UnloadSubScene(const std::string& name, bool needRemove);
    static void UnloadAllSubScenes();
    static void ShowList();
    static const std::set<std::string>& LoadedScenes() { return _loadedScenes; }

private:
    inline static std::set<std::string> _loadedScenes;
    // Loads started here and not yet done: a second request meanwhile would add the scene twice.
    inline static std::map<std::string, engine::AsyncOperation> _runningLoads;
};

}  // namespace Quorvane::Stable::SceneManagement
