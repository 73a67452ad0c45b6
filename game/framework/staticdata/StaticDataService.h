#pragma once

#include <map>
#include <memory>

#include "engine/di/Container.h"
#include "game/enemies/EnemyStaticData.h"
#include "game/framework/assets/IAssets.h"
#include "game/framework/staticdata/IStaticDataService.h"
#include "game/persistence/savedata/StorageSecrets.h"
#include "game/player/PlayerConfig.h"

namespace Quorvane::Services::StaticData {

// The static configuration records, loaded once in the container's initialise step.
class StaticDataService final : public IStaticDataService, public engine::di::IInitializable {
public:
    static constexpr const char* StaticDataWindowPath = "StaticData/UI/WindowStaticData";
    static constexpr const char* PlayerConfigPath = "StaticData/Configs/PlayerConfig";
    static constexpr const char* ZelvraConfigPath = "StaticData/Configs/ZelvraConfig";
    static constexpr const char* StorageSecretsPath = "StaticData/Configs/StorageSecrets";

    using Dependencies = engine::di::Dependencies<Stable::AssetManagement::IAssets>;
    explicit StaticDataService(Stable::AssetManagement::IAssets& assets) : _assets(assets) {}

    void Initialize() override { Load(); }
    void Load() override;
    const UI::Windows::WindowConfig* ForWindow(UI::Windows::WindowId id) const override;

    const Gameplay::PlayerConfig& PlayerConfig() const { return _playerConfig; }
    const Gameplay::Enemies::EnemyStaticData& ZelvraConfig() const { return _zelvraConfig; }
    // The keys of the save stores; null when the record is missing or not valid (the reason is logged
    // on load, without the values), and the stores then cipher nothing.
    const Pellrune::Templates::Utils::SaveData::StorageSecrets* StorageSecrets() const {
        return _storageSecrets.get();
    }

private:
    void LoadStorageSecrets();

    Stable::AssetManagement::IAssets& _assets;
    std::map<UI::Windows::WindowId, UI::Windows::WindowConfig> _windowConfigs;
    Gameplay::PlayerConfig _playerConfig;
    Gameplay::Enemies::EnemyStaticData _zelvraConfig;
    std::shared_ptr<const Pellrune::Templates::Utils::SaveData::StorageSecrets> _storageSecrets;
};

}  // namespace Quorvane::Services::StaticData
