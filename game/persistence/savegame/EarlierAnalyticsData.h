#pragma once

#include <optional>

#include "game/persistence/records/AnalyticsData.h"

namespace Utils::SaveGame {

// Where earlier versions kept the analytics record: this store's file "AnalyticsData@", enciphered.
inline constexpr const char* EarlierAnalyticsDataIdentifier = "AnalyticsData@";

// What the migration read found.
struct EarlierAnalyticsRead {
    // A regular file bears the identifier (a folder of that name holds no record).
    bool FileExists = false;
    // Its record; nothing when there is no file, or it holds "null" or cannot be read (logged by the
    // load), so that the caller keeps the record it already has.
    std::optional<Quorvane::Data::AnalyticsData> Record;
};

// The migration read. The caller keeps the earlier file until its record has been saved in the new
// store, then deletes it, so a failed save loses nothing and the next launch reads the file again.
EarlierAnalyticsRead ReadEarlierAnalyticsData();

}  // namespace Utils::SaveGame
