#pragma once

namespace Quorvane::Data {

// The days of the running game; lives in memory only.
class LocalPlayerProgress {
public:
    explicit LocalPlayerProgress(int days) : MaxDays(days), DaysLeft(days) {}

    int MaxDays;
    int DaysLeft;
};

}  // namespace Quorvane::Data
