#pragma once

#include <tuple>

#include "game/persistence/records/RecordFields.h"

namespace Quorvane::Data {

// The days of the running game; lives in memory only.
class LocalPlayerProgress {
public:
    explicit LocalPlayerProgress(int days) : MaxDays(days), DaysLeft(days) {}

    int MaxDays;
    int DaysLeft;

    static constexpr auto Fields() {
        using Pellrune::Templates::Utils::SaveData::Field;
        return std::tuple{Field("MaxDays", &LocalPlayerProgress::MaxDays),
                          Field("DaysLeft", &LocalPlayerProgress::DaysLeft)};
    }
};

}  // namespace Quorvane::Data
