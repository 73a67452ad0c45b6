#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/services/ads/mediators/IAdsMediator.h"
#include "game/services/ads/sdk/AdMediationSdk.h"

namespace Quorvane::Ads::Mediators {

// The adapter over the ad-mediation SDK: consent and initialisation, rewarded adverts with the
// reward record of their placement, and the SDK's banner view.
class MediationAdsMediator final : public IAdsMediator {
public:
    explicit MediationAdsMediator(Sdk::IAdMediationSdk& sdk) : _sdk(sdk) {}
    ~MediationAdsMediator() override;

    void Initialize() override;
    void ShowBanner(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement) override;
    void ShowRewarded(const std::string& placement) override;
    void HideBanner() override;
    void DestroyBanner() override;
    bool IsInterstitialReady() override;
    bool IsRewardedReady() override;

    // No caller in the game.
    void BannerToTop();
    void BannerToBottom();
    std::shared_ptr<Sdk::IMediationManager> GetAdManager();

private:
    void InitMediation();
    void SubscribeToEvents();
    void UnsubscribeFromEvents();
    void OnInitializationFinished();
    void OnInterstitialShowFailed(const Sdk::AdError& error);
    void OnRewardedVideoFinished();

    Sdk::IAdMediationSdk& _sdk;
    std::shared_ptr<Sdk::IMediationManager> _manager;
    std::shared_ptr<Sdk::IBannerView> _bannerView;
    AdReward _currentReward;
    engine::Event<>::Token _loadFailedToken = 0, _showFailedToken = 0, _closedToken = 0, _completedToken = 0,
                           _loadedToken = 0;
    // The completion listener reaches the mediator through this, so a late one after it has gone
    // calls nothing.
    std::shared_ptr<MediationAdsMediator*> _self = std::make_shared<MediationAdsMediator*>(this);
};

}  // namespace Quorvane::Ads::Mediators
