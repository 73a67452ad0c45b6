#pragma once

#include "game/framework/IService.h"

namespace Quorvane::Ads::ServiceAds {

// Rewarded adverts; needs no collaborator at construction.
class AdsService final : public Services::IService {
public:
    void Initialize() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // No interstitial advert is ever shown: the level's quiet-moment hook returns at once.
    void TryShowInterstitialAdWithTimer(bool /*showCountdown*/) {}
    // No banner is ever shown.
    void ShowBannerAd() {}
    void HideBannerAd() {}

private:
    bool _isInitialized = false;
};

}  // namespace Quorvane::Ads::ServiceAds
