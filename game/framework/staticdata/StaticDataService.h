#pragma once

#include <map>

#include "engine/di/Container.h"
#include "game/enemies/EnemyStaticData.h"
#include "game/framework/assets/IAssets.h"
#include "game/framework/staticdata/IStaticDataService.h"
#include "game/player/PlayerConfig.h"

namespace Quorvane::Services::StaticData {

// The static configuration records, loaded once in the container's initialise step.
class StaticDataService final : public IStaticDataService, public engine::di::IInitializable {
public:
    static constexpr const char* StaticDataWindowPath = "StaticData/UI/WindowStaticData";
    static constexpr const char* PlayerConfigPath = "StaticData/Configs/PlayerConfig";
    static constexpr const char* ZelvraConfigPath = "StaticData/Configs/ZelvraConfig";

    using Dependencies = engine::di::Dependencies<Stable::AssetManagement::IAssets>;
    explicit StaticDataService(Stable::AssetManagement::IAssets& assets) : _assets(assets) {}

    void Initialize() override { Load(); }
    void Load() override;
    const UI::Windows::WindowConfig* ForWindow(UI::Windows::WindowId id) const override;

    const Gameplay::PlayerConfig& PlayerConfig() const { return _playerConfig; }
    const Gameplay::Enemies::EnemyStaticData& ZelvraConfig() const { return _zelvraConfig; }

private:
    Stable::AssetManagement::IAssets& _assets;
    std::map<UI::Windows::WindowId, UI::Windows::WindowConfig> _windowConfigs;
    Gameplay::PlayerConfig _playerConfig;
    Gameplay::Enemies::EnemyStaticData _zelvraConfig;
};

}  // namespace Quorvane::Services::StaticData
