#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/framework/IService.h"
#include "game/services/ads/AdReward.h"
#include "game/services/ads/mediators/IAdsMediator.h"

namespace Quorvane::Ads::ServiceAds {

// The game's advertising service: rewarded adverts through one ad adapter, their availability for
// the rewarded buttons, the ads-error pop-up when none is ready, and the count of watched adverts.
// Banner and interstitial requests show nothing.
class AdsService final : public Services::IService {
public:
    using RewardCallback = std::function<void(const AdReward&)>;

    // Preference keys of the counters.
    static constexpr const char* ViewedRewardedKey = "Ads_ViewedRewarded";
    static constexpr const char* ViewedInterstitialKey = "Ads_ViewedInterstitial";

    // Whether a rewarded advert is ready.
    engine::Event<bool> OnRewardedAvailableStatusChanged;
    inline static engine::Event<> OnInitAdsCompleted;

    AdsService() = default;
    ~AdsService();
    AdsService(const AdsService&) = delete;
    AdsService& operator=(const AdsService&) = delete;

    // Builds the adapter over the engine's ad-mediation SDK service.
    void Initialize();
    // Builds it over `mediator` (tests).
    void Initialize(std::unique_ptr<Mediators::IAdsMediator> mediator);

    bool IsInitialized() const { return _isInitialized; }
    float LastTimeInterstitialShown() const { return _lastTimeInterstitialShown; }

    void ShowRewarded(RewardCallback onGettingReward, const std::string& placement);
    bool IsRewardedReady() const;
    bool IsInterstitialReady() const;
    bool CanShowInterstitialAd() const { return false; }

    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();
    // No interstitial is ever shown: both return at once.
    void TryShowInterstitialAdWithTimer(bool /*showCountdown*/) {}
    void ShowInterstitialAd(const std::string& /*placement*/) {}
    void SetLastTimeShown();
    void HideInterstiitialTimer();
    void Cleanup();
    void Dispose() { Cleanup(); }

private:
    void OnInitialized();
    void OnGettingReward(const AdReward& reward);
    void OnInterstitialClosed();
    void OnRewardedNotAvailable();
    void SendViewedAdsToAnalytics(bool isRewarded);

    bool _isInitialized = false;
    std::unique_ptr<Mediators::IAdsMediator> _ads;
    RewardCallback _onGettingReward;
    float _lastTimeInterstitialShown = 0.0f;
    engine::Event<>::Token _initializedToken = 0, _rewardToken = 0, _closedToken = 0, _notAvailableToken = 0,
                           _availabilityToken = 0;
};

}  // namespace Quorvane::Ads::ServiceAds
