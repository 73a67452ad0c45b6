/*
 * Declares the path-based loader behind IAssets, with template loading and three ways to
 * instantiate open to callers and the type-erased record load kept protected.
 */
#pragma once

#include "game/framework/assets/IAssets.h"

namespace Quorvane::Stable::AssetManagement {

// IAssets over the engine's resources folder; keeps nothing of its own.
class ResourcesAssetProvider final : public IAssets {
public:
    engine::data::TemplateRef LoadTemplate(const std::string& path) override;
    engine::GameObject* Instantiate(const std::string& path) override;
    engine::GameObject* Instantiate(const std::string& path, const glm::vec3& position,
                                    const glm::quat& rotation) override;
    engine::GameObject* Instantiate(const std::string& path, engine::Transform& parent) override;

protected:
    // The pointer comes back as void, so `type` alone says which record is wanted.
    std::shared_ptr<const void> LoadRecord(const std::string& path, std::type_index type) override;
};

}  // namespace Quorvane::Stable::AssetManagement
