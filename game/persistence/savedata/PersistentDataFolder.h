#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/DataFolder.h"

namespace Pellrune::Templates::Utils::SaveData {

// The persistent data folder of both save stores: a folder of their own inside the application's data
// folder, so that deleting every save can never touch the preferences or other services' files.
inline constexpr std::string_view SaveFolderName = "saves";

inline engine::platform::DataFolder PersistentDataFolder(const engine::platform::DataFolder& dataFolder) {
    return dataFolder.Subfolder(SaveFolderName);
}

// The same for the data folder the program registered with the engine; empty, with a logged error,
// when there is no engine or it has none.
std::optional<engine::platform::DataFolder> PersistentDataFolder();

}  // namespace Pellrune::Templates::Utils::SaveData
