/*
 * Finds the data folder registered with the running engine and derives the save folder from it.
 */
#include "game/persistence/savedata/PersistentDataFolder.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Pellrune::Templates::Utils::SaveData {

std::optional<engine::platform::DataFolder> PersistentDataFolder() {
    // Exists() is asked first, so Current() is reached only when there is an engine; both misses
    // end in the null check below.
    const engine::platform::DataFolder* dataFolder =
        engine::Engine::Exists() ? engine::Engine::Current().Service<engine::platform::DataFolder>()
                                 : nullptr;
    if (!dataFolder) {
        engine::Log::Error("save data: no data folder is registered with the engine; nothing can be stored");
        return std::nullopt;
    }
    return PersistentDataFolder(*dataFolder);
}

}  // namespace Pellrune::Templates::Utils::SaveData
