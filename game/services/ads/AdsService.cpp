/*
 * Runs rewarded adverts through one owned adapter and turns its events into game effects. A reward
 * goes to the waiting callback, then is logged, timed and counted; a request with no advert ready
 * opens the error pop-up. The readiness checks answer false until the adapter reports its
 * initialisation. Views are counted under two preference keys, one for each kind of advert, and
 * their sum drives the milestone events.
 */
#include "game/services/ads/AdsService.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "game/services/ads/mediators/MediationAdsMediator.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsConsts.h"
#include "game/ui/popups/PopUpEnabler.h"

namespace Quorvane::Ads::ServiceAds {
namespace {

using Constants::AnalyticsConsts;

engine::platform::PreferenceStore* Preferences() {
    return engine::Engine::Current().Service<engine::platform::PreferenceStore>();
}

// Without a preference store the count reads as 0, so each view is then reported as number 1.
int StoredCount(const char* key) {
    const engine::platform::PreferenceStore* preferences = Preferences();
    return preferences ? preferences->GetInt(key, 0) : 0;
}

float RealTimeSinceStartup() {
    return static_cast<float>(engine::Engine::Current().Time().UnscaledTime());
}

// Totals of both advert kinds that log an extra event. They are matched exactly, so a sum of 6
// logs nothing.
constexpr std::array kViewedMilestones{5, 10, 20, 30};

}  // namespace

AdsService::~AdsService() {
    Cleanup();
}

void AdsService::Initialize() {
    auto* sdk = engine::Engine::Current().Service<Sdk::IAdMediationSdk>();
    if (!sdk) {
        engine::Log::Error("AdsService: no ad-mediation SDK; no advert will be shown");
        return;
    }
    Initialize(std::make_unique<Mediators::MediationAdsMediator>(*sdk));
}

// One adapter and one set of subscriptions for the whole run: a second call changes nothing, also
// while the first adapter has not yet reported its initialisation.
void AdsService::Initialize(std::unique_ptr<Mediators::IAdsMediator> mediator) {
    if (_isInitialized || _ads || !mediator)
        return;
    _ads = std::move(mediator);
    _initializedToken = _ads->InitializedEvent.Subscribe([this] { OnInitialized(); });
    _rewardToken =
        _ads->GettingRewardEvent.Subscribe([this](const AdReward& reward) { OnGettingReward(reward); });
    _closedToken = _ads->InterstitialClosedEvent.Subscribe([this] { OnInterstitialClosed(); });
    _notAvailableToken = _ads->RewardedNotAvailableEvent.Subscribe([this] { OnRewardedNotAvailable(); });
    _availabilityToken = _ads->RewardedAvailableStatusChangedEvent.Subscribe([this](bool isReady) {
        if (OnRewardedAvailableStatusChanged.HasListeners())
            OnRewardedAvailableStatusChanged.Raise(isReady);
    });
    // Started last, so an adapter that finishes inside this call still finds the listeners in
    // place.
    _ads->Initialize();
}

void AdsService::OnInitialized() {
    // Set before OnInitAdsCompleted is raised, so its listeners can already get a true answer from
    // the readiness checks.
    _isInitialized = true;
    _ads->DestroyBanner();
    if (OnInitAdsCompleted.HasListeners())
        OnInitAdsCompleted.Raise();
}

void AdsService::ShowRewarded(RewardCallback onGettingReward, const std::string& placement) {
    if (!_ads)
        return;
    // Stored before the request, because the reward can arrive inside it. One callback is held at
    // a time, so a new request replaces the previous one.
    _onGettingReward = std::move(onGettingReward);
    _ads->ShowRewarded(placement);
}

void AdsService::OnGettingReward(const AdReward& reward) {
    // Taken out first: the callback may start the next advert.
    if (RewardCallback callback = std::exchange(_onGettingReward, nullptr))
        callback(reward);
    Analytics_QV::Analytics::LogEvent(AnalyticsConsts::Event_Ads_RewardedHint + reward.Name);
    // A rewarded advert moves this time too, so the field holds the end of the latest advert of
    // either kind.
    _lastTimeInterstitialShown = RealTimeSinceStartup();
    SendViewedAdsToAnalytics(true);
}

// The new count is written before the sum is read, so the sum includes this view. With 3
// interstitial and 1 rewarded views stored, a rewarded view writes 2, logs it, and the sum 3 + 2 =
// 5 also logs ads_viewed_5.
void AdsService::SendViewedAdsToAnalytics(bool isRewarded) {
    const char* key = isRewarded ? ViewedRewardedKey : ViewedInterstitialKey;
    const int count = StoredCount(key) + 1;
    if (engine::platform::PreferenceStore* preferences = Preferences())
        preferences->SetInt(key, count);
    Analytics_QV::Analytics::LogEvent(isRewarded ? AnalyticsConsts::Event_Ads_ViewedRewarded
                                                 : AnalyticsConsts::Event_Ads_ViewedInterstitial,
                                      static_cast<std::int32_t>(count));
    const int sum = StoredCount(ViewedInterstitialKey) + StoredCount(ViewedRewardedKey);
    if (std::ranges::find(kViewedMilestones, sum) != kViewedMilestones.end())
        Analytics_QV::Analytics::LogEvent("ads_viewed_" + std::to_string(sum));
}

void AdsService::OnRewardedNotAvailable() {
    // With no live PopUpEnabler the request ends without a message.
    if (UI::PopUpEnabler* popUps = UI::PopUpEnabler::Instance.Get())
        popUps->ShowAdsErrorPopUp();
}

void AdsService::OnInterstitialClosed() {
    _lastTimeInterstitialShown = RealTimeSinceStartup();
    SendViewedAdsToAnalytics(false);
}

bool AdsService::IsRewardedReady() const {
    // The flag is set only by the adapter's own initialisation event, so once it is true `_ads` is
    // not null and needs no check of its own.
    return _isInitialized && _ads->IsRewardedReady();
}

bool AdsService::IsInterstitialReady() const {
    return _isInitialized && _ads->IsInterstitialReady();
}

void AdsService::ShowBannerAd() {
    // No banner is shown: the request drops the adapter's banner view, as OnInitialized does.
    if (_ads)
        _ads->DestroyBanner();
}

void AdsService::HideBannerAd() {
    if (_isInitialized)
        _ads->HideBanner();
}

void AdsService::DestroyBannerAd() {
    if (_isInitialized)
        _ads->DestroyBanner();
}

void AdsService::SetLastTimeShown() {
    _lastTimeInterstitialShown = RealTimeSinceStartup();
}

void AdsService::HideInterstiitialTimer() {
    if (UI::PopUpEnabler* popUps = UI::PopUpEnabler::Instance.Get())
        popUps->HideAdsInfoPopUp();
}

void AdsService::Cleanup() {
    DestroyBannerAd();
    if (!_ads)
        return;
    _ads->InitializedEvent.Unsubscribe(_initializedToken);
    _ads->GettingRewardEvent.Unsubscribe(_rewardToken);
    _ads->InterstitialClosedEvent.Unsubscribe(_closedToken);
    _ads->RewardedNotAvailableEvent.Unsubscribe(_notAvailableToken);
}

}  // namespace Quorvane::Ads::ServiceAds
