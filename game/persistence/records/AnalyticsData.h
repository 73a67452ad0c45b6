/*
 * Holds the analytics counters as a plain record whose Fields list drives both the writing and the
 * reading of its JSON.
 */
#pragma once

#include <tuple>

#include "engine/platform/DateTime.h"
#include "game/persistence/records/RecordFields.h"

namespace Quorvane::Data {

// The persisted analytics counters, stored under "AnalyticsData@2".
struct AnalyticsData {
    bool IsRated = false;
    // A stored text that lacks this member leaves the 5 in place when read into a new record.
    int NextTimeToAskRateUs = 5;
    int SessionCount = 0;
    int TotalPlaytime = 0;  // minutes
    engine::platform::DateTime RegistrationDay = engine::platform::DateTime::MinValue();

    // A member left out of this list is neither written nor read; renaming an entry orphans the
    // value stored under the old name.
    static constexpr auto Fields() {
        using Pellrune::Templates::Utils::SaveData::Field;
        return std::tuple{Field("IsRated", &AnalyticsData::IsRated),
                          Field("NextTimeToAskRateUs", &AnalyticsData::NextTimeToAskRateUs),
                          Field("SessionCount", &AnalyticsData::SessionCount),
                          Field("TotalPlaytime", &AnalyticsData::TotalPlaytime),
                          Field("RegistrationDay", &AnalyticsData::RegistrationDay)};
    }

    friend bool operator==(const AnalyticsData&, const AnalyticsData&) = default;
};

}  // namespace Quorvane::Data
