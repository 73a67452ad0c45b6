#pragma once

#include <string>

namespace Quorvane::Ads {

// The record of a completed rewarded advert.
struct AdReward {
    // The placement the advert was shown for; the rewarded button compares it with its key.
    std::string Name;
    double Amount = 0.0;
};

}  // namespace Quorvane::Ads
