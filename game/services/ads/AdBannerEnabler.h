#pragma once

#include "engine/core/Component.h"
#include "game/services/ads/AdsService.h"

namespace Quorvane::Ads::ServiceAds {

// A scene hook: asks for the banner while its object is enabled.
class AdBannerEnabler final : public engine::Component {
public:
    void Construct(AdsService& adsService) { _adsService = &adsService; }

    void OnEnable() override {
        if (_adsService)
            _adsService->ShowBannerAd();
    }
    void OnDisable() override {
        if (_adsService)
            _adsService->HideBannerAd();
    }

private:
    AdsService* _adsService = nullptr;
};

}  // namespace Quorvane::Ads::ServiceAds
