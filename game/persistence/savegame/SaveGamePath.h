#pragma once

namespace Utils::SaveGame {

// The base folder that identifiers are joined to.
enum class SaveGamePath {
    PersistentDataPath = 0,  // the application's persistent data folder
    DataPath = 1,            // the application's data folder
};

}  // namespace Utils::SaveGame
