#pragma once

#include "engine/core/Component.h"
#include "game/services/ads/AdConstants.h"
#include "game/services/ads/AdsService.h"

namespace Quorvane::Ads::ServiceAds {

// A scene hook: asks for an interstitial when its object is disabled.
class OnDisableShowInterstitial final : public engine::Component {
public:
    void Construct(AdsService& adsService) { _adsService = &adsService; }

    void OnDisable() override {
        if (_adsService)
            _adsService->ShowInterstitialAd(Constants::AdConstants::InterstitialPlacement);
    }

private:
    AdsService* _adsService = nullptr;
};

}  // namespace Quorvane::Ads::ServiceAds
