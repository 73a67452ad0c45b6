#pragma once

#include <set>
#include <string>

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
};

}  // namespace Quorvane::Stable::SceneManagement
