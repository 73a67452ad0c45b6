#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvane::Stable::SceneManagement {

enum class SceneName : std::int32_t { Bootstrap = 0, Meta = 1, Core = 2 };

// Scene names as an enumeration; names and values outside it are argument errors.
struct SceneManagementExtensions {
    static SceneName ToSceneName(std::string_view sceneName);
    static std::string ToSceneString(SceneName sceneName);
    static bool IsGamePlayScene(SceneName sceneName) { return sceneName == SceneName::Core; }
};

}  // namespace Quorvane::Stable::SceneManagement
