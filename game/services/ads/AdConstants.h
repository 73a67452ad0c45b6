#pragma once

#include "game/framework/ApplicationSettings.h"

namespace Quorvane::Constants {

// The advert vocabulary.
struct AdConstants {
    // The page the ad SDK's consent flow links to; a setting of the application.
    static constexpr const char* PrivacyPolicy = Latchkey::kPrivacyPolicyAddress;
    static constexpr const char* Default = "default";
    static constexpr const char* BannerPlacement = "Banner";
    static constexpr const char* InterstitialPlacement = "Interstitial";
    static constexpr const char* InterstitialRewardedPlacement = "Interstitial_Rewarded";
    static constexpr const char* ForSupportingPlacement = "For_Supporting";
};

}  // namespace Quorvane::Constants
