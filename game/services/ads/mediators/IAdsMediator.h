#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/services/ads/AdReward.h"

namespace Quorvane::Ads::Mediators {

// The adapter between the advertising service and an ad-mediation SDK. Its events are raised on
// the main thread.
class IAdsMediator {
public:
    virtual ~IAdsMediator() = default;

    engine::Event<> InitializedEvent;
    engine::Event<const AdReward&> GettingRewardEvent;
    engine::Event<> InterstitialClosedEvent;
    engine::Event<> InterstitialFailedToShowEvent;
    engine::Event<> RewardedNotAvailableEvent;
    // Whether a rewarded advert is ready.
    engine::Event<bool> RewardedAvailableStatusChangedEvent;

    // Nothing calls it; the adapters ignore it.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void Initialize() = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void ShowRewarded(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsRewardedReady() = 0;
};

}  // namespace Quorvane::Ads::Mediators
