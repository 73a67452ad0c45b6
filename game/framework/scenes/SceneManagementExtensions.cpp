/*
 * Converts between scene names and the SceneName enumeration by exact match in both directions, so
 * each known name survives a round trip. A new scene needs an entry in both functions.
 */
#include "game/framework/scenes/SceneManagementExtensions.h"

#include <stdexcept>

namespace Quorvane::Stable::SceneManagement {

SceneName SceneManagementExtensions::ToSceneName(std::string_view sceneName) {
    if (sceneName == "Bootstrap")
        return SceneName::Bootstrap;
    if (sceneName == "Meta")
        return SceneName::Meta;
    if (sceneName == "Core")
        return SceneName::Core;
    // Case counts: "Core" is found, while "core" and an empty name end here.
    throw std::out_of_range("sceneName");
}

std::string SceneManagementExtensions::ToSceneString(SceneName sceneName) {
    switch (sceneName) {
        case SceneName::Bootstrap:
            return "Bootstrap";
        case SceneName::Meta:
            return "Meta";
        case SceneName::Core:
            return "Core";
    }
    // Reached only by a number cast to the enumeration, such as 3.
    throw std::out_of_range("sceneName");
}

}  // namespace Quorvane::Stable::SceneManagement
