#include "game/persistence/savegame/EarlierAnalyticsData.h"

#include <filesystem>

#include "game/persistence/savegame/SaveGame.h"

namespace Utils::SaveGame {

std::optional<Quorvane::Data::AnalyticsData> ReadEarlierAnalyticsData() {
    std::error_code error;
    try {
        if (!std::filesystem::is_regular_file(
                SaveGame::FilePath(EarlierAnalyticsDataIdentifier, SaveGame::SavePath()), error))
            return std::nullopt;
    } catch (const std::runtime_error& failure) {
        engine::Log::Error(std::string("SaveGame: ") + failure.what());
        return std::nullopt;
    }
    return SaveGame::Load(EarlierAnalyticsDataIdentifier, Quorvane::Data::AnalyticsData{}, true);
}

}  // namespace Utils::SaveGame
