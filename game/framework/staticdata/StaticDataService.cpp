#include "game/framework/staticdata/StaticDataService.h"

#include "engine/core/Log.h"

namespace Quorvane::Services::StaticData {

// A missing record leaves the code defaults in force (its error is logged where it was read); a
// repeated window id keeps the first row.
void StaticDataService::Load() {
    if (const auto player = _assets.Load<Gameplay::PlayerStaticData>(PlayerConfigPath)) {
        _playerConfig = player->Config;
    }
    if (const auto zelvra = _assets.Load<Gameplay::Enemies::EnemyStaticData>(ZelvraConfigPath)) {
        _zelvraConfig = *zelvra;
    }
    LoadStorageSecrets();
    _windowConfigs.clear();
    if (const auto windows = _assets.Load<UI::Windows::WindowStaticData>(StaticDataWindowPath)) {
        for (const UI::Windows::WindowConfig& config : windows->Configs) {
            if (!_windowConfigs.emplace(config.WindowId, config).second) {
                engine::Log::Error(std::string(StaticDataWindowPath) + ": window id " +
                                   std::to_string(static_cast<int>(config.WindowId)) +
                                   " has two rows; the first is kept");
            }
        }
    }
}

// The values are never logged, only what is wrong with them; a missing record is reported by the
// resources.
void StaticDataService::LoadStorageSecrets() {
    _storageSecrets = _assets.Load<Pellrune::Templates::Utils::SaveData::StorageSecrets>(StorageSecretsPath);
    if (!_storageSecrets)
        return;
    if (const std::optional<std::string> problem = _storageSecrets->Problem()) {
        engine::Log::Error(std::string(StorageSecretsPath) + ": " + *problem +
                           "; the save stores cannot cipher, so they keep nothing");
        _storageSecrets.reset();
    }
}

const UI::Windows::WindowConfig* StaticDataService::ForWindow(UI::Windows::WindowId id) const {
    const auto found = _windowConfigs.find(id);
    return found == _windowConfigs.end() ? nullptr : &found->second;
}

}  // namespace Quorvane::Services::StaticData
