/*
 * Serves templates, records and new scene objects by path from the engine's Resources service.
 * Both load methods forward straight to that service, while the three Instantiate forms first turn
 * the path into a template through LoadTemplate and then hand it to engine::data::Instantiate. No
 * result is kept between calls.
 */
#include "game/framework/assets/ResourcesAssetProvider.h"

#include "engine/core/Engine.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"

namespace Quorvane::Stable::AssetManagement {
namespace {

// The current engine must already hold a Resources service when this is called, since the result
// is dereferenced at once.
engine::data::Resources& EngineResources() {
    return *engine::Engine::Current().Service<engine::data::Resources>();
}

}  // namespace

engine::data::TemplateRef ResourcesAssetProvider::LoadTemplate(const std::string& path) {
    return EngineResources().LoadTemplate(path);
}

std::shared_ptr<const void> ResourcesAssetProvider::LoadRecord(const std::string& path,
                                                               std::type_index type) {
    return EngineResources().LoadRecord(path, type);
}

engine::GameObject* ResourcesAssetProvider::Instantiate(const std::string& path) {
    return engine::data::Instantiate(LoadTemplate(path));
}

engine::GameObject* ResourcesAssetProvider::Instantiate(const std::string& path, const glm::vec3& position,
                                                        const glm::quat& rotation) {
    // Only the placement is filled in; the parent keeps its InstantiateParams default.
    engine::data::InstantiateParams params;
    params.position = position;
    params.rotation = rotation;
    return engine::data::Instantiate(LoadTemplate(path), params);
}

engine::GameObject* ResourcesAssetProvider::Instantiate(const std::string& path, engine::Transform& parent) {
    engine::data::InstantiateParams params;
    params.parent = &parent;
    return engine::data::Instantiate(LoadTemplate(path), params);
}

}  // namespace Quorvane::Stable::AssetManagement
