#pragma once

#include <optional>

#include "game/persistence/records/AnalyticsData.h"

namespace Utils::SaveGame {

// Where earlier versions kept the analytics record: this store's file "AnalyticsData@", enciphered.
inline constexpr const char* EarlierAnalyticsDataIdentifier = "AnalyticsData@";

// The migration read. Nothing when no regular file bears the identifier (a folder of that name
// holds no record, and reading it would reset the record at every launch); otherwise the stored
// record, or a new one when the file cannot be read (logged by the load). The caller keeps the
// earlier file until the record it took over has been saved in the new store, then deletes it, so
// a failed save loses nothing and the next launch reads the file again.
std::optional<Quorvane::Data::AnalyticsData> ReadEarlierAnalyticsData();

}  // namespace Utils::SaveGame
