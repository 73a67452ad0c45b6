/*
 * Loads a scene file and hands each entry of its object list to one ObjectBuilder, so that all
 * entries share their ids. The roots are left held; nothing here releases them.
 */
#include "engine/data/JsonSceneSource.h"

#include "engine/core/Log.h"
#include "engine/data/ObjectBuilder.h"

namespace engine::data {

bool JsonSceneSource::Exists(std::string_view name) const {
    // With an error code, a file system error reads as "no such scene" instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(_resources.SceneFile(name), error);
}

bool JsonSceneSource::Build(std::string_view name, Scene& scene, World& world) {
    const std::string file = _resources.SceneFile(name).string();
    const auto json = Resources::ReadJson(file);
    if (!json)
        return false;
    if (!json->is_object() || !json->contains("objects") || !(*json)["objects"].is_array()) {
        Log::Error(file + ": a scene is {\"objects\": [...]}");
        return false;
    }
    ObjectBuilder builder(world, _resources, file);
    const nlohmann::json& objects = (*json)["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        builder.Build(objects[i], scene, nullptr, "objects[" + std::to_string(i) + "]");
    }
    // Runs after the last entry, so a field can refer to an object further down the list.
    builder.Finish();
    return true;
}

}  // namespace engine::data
