/*
 * Looks for the earlier analytics file first and loads its record only when a regular file is
 * there.
 */
#include "game/persistence/savegame/EarlierAnalyticsData.h"

#include <filesystem>

#include "game/persistence/savegame/SaveGame.h"

namespace Utils::SaveGame {

EarlierAnalyticsRead ReadEarlierAnalyticsData() {
    std::error_code error;
    try {
        if (!std::filesystem::is_regular_file(
                SaveGame::FilePath(EarlierAnalyticsDataIdentifier, SaveGame::SavePath()), error))
            return {};
    } catch (const std::runtime_error& failure) {
        engine::Log::Error(std::string("SaveGame: ") + failure.what());
        return {};
    }
    // FileExists stays true even if the load yields nothing, so an unreadable file can be told
    // from an absent one.
    return {true, SaveGame::TryLoad<Quorvane::Data::AnalyticsData>(EarlierAnalyticsDataIdentifier, true)};
}

}  // namespace Utils::SaveGame
