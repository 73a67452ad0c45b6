#pragma once

#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "game/framework/assets/IAssets.h"
#include "game/framework/unused/IEnemyFactory.h"

namespace Quorvane::Infrastructure::Factory {

// Copies of the "Melee" and "Ranger" resources, made through the container so they are injected;
// bound only by TestBindFactoryInstaller, no caller in the game.
class EnemyFactory final : public IEnemyFactory {
public:
    static constexpr const char* MeleePath = "Melee";
    static constexpr const char* RangerPath = "Ranger";

    using Dependencies = engine::di::Dependencies<engine::di::Container, Stable::AssetManagement::IAssets>;
    EnemyFactory(engine::di::Container& container, Stable::AssetManagement::IAssets& assets)
        : _container(container), _assets(assets) {}

    // A missing resource is logged; that type then makes nothing.
    void Load() override;
    // Null (logged) when the type's resource was not loaded.
    engine::GameObject* Create(EnemyType type, const glm::vec3& position) override;

private:
    engine::data::TemplateRef LoadOne(const char* path);

    engine::di::Container& _container;
    Stable::AssetManagement::IAssets& _assets;
    engine::data::TemplateRef _meleeTemplate;
    engine::data::TemplateRef _rangerTemplate;
};

}  // namespace Quorvane::Infrastructure::Factory
