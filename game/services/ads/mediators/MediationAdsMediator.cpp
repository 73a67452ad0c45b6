/*
 * Translates the SDK manager's events, told apart by advert kind, into the adapter's own, and
 * passes show and readiness calls to the manager. Initialize builds the manager and then
 * subscribes to it; the banner view is fetched later, when initialisation finishes. A rewarded
 * advert's placement waits in _currentReward from the show call to completion, since the SDK's
 * completion event carries no arguments. Without a manager, readiness is false and a rewarded
 * request ends in RewardedNotAvailableEvent.
 */
#include "game/services/ads/mediators/MediationAdsMediator.h"

#include "engine/core/Log.h"
#include "game/services/ads/AdConstants.h"

namespace Quorvane::Ads::Mediators {

using Sdk::AdKind;

MediationAdsMediator::~MediationAdsMediator() {
    // The manager is shared and may outlive this object, so the listeners that capture `this` have
    // to be removed here.
    UnsubscribeFromEvents();
}

void MediationAdsMediator::Initialize() {
    // Set before the manager is built, because IAdsMediator promises its events on the main
    // thread.
    _sdk.SetInvokeEventsOnMainThread(true);
    InitMediation();
}

void MediationAdsMediator::InitMediation() {
    Sdk::MediationManagerSettings settings;
    settings.onInitializationFinished = [self = std::weak_ptr<MediationAdsMediator*>(_self)] {
        if (const auto mediator = self.lock())
            (*mediator)->OnInitializationFinished();
    };
    settings.consentFlow = {true, Constants::AdConstants::PrivacyPolicy};
    _manager = _sdk.BuildManager(std::move(settings));
    SubscribeToEvents();
}

void MediationAdsMediator::SubscribeToEvents() {
    if (!_manager)
        return;
    // A failed interstitial load is only logged. Otherwise listeners are told that no rewarded
    // advert is ready, which holds until AdLoaded reports one.
    _loadFailedToken = _manager->AdFailedToLoad.Subscribe([this](AdKind kind, const Sdk::AdError& error) {
        if (kind == AdKind::Interstitial)
            engine::Log::Info("Interstitial failed to load: " + error.message);
        else
            RewardedAvailableStatusChangedEvent.Raise(false);
    });
    _showFailedToken = _manager->AdFailedToShow.Subscribe([this](AdKind kind, const Sdk::AdError& error) {
        if (kind == AdKind::Interstitial)
            OnInterstitialShowFailed(error);
    });
    // The closing of a rewarded advert raises nothing here: its reward depends on
    // RewardedAdCompleted alone.
    _closedToken = _manager->AdClosed.Subscribe([this](AdKind kind) {
        if (kind == AdKind::Interstitial)
            InterstitialClosedEvent.Raise();
    });
    _completedToken = _manager->RewardedAdCompleted.Subscribe([this] { OnRewardedVideoFinished(); });
    _loadedToken = _manager->AdLoaded.Subscribe([this](AdKind kind) {
        if (kind == AdKind::Rewarded)
            RewardedAvailableStatusChangedEvent.Raise(true);
    });
}

void MediationAdsMediator::UnsubscribeFromEvents() {
    if (!_manager)
        return;
    _manager->AdFailedToLoad.Unsubscribe(_loadFailedToken);
    _manager->AdFailedToShow.Unsubscribe(_showFailedToken);
    _manager->AdClosed.Unsubscribe(_closedToken);
    _manager->RewardedAdCompleted.Unsubscribe(_completedToken);
    _manager->AdLoaded.Unsubscribe(_loadedToken);
}

void MediationAdsMediator::OnInitializationFinished() {
    engine::Log::Info("Ads Mediator Initialized");
    // An SDK that finishes inside BuildManager gets here before `_manager` is assigned. There is
    // then no banner view, but the event is still raised.
    if (_manager)
        _bannerView = _manager->GetBannerView(Sdk::BannerSize::Adaptive);
    InitializedEvent.Raise();
}

void MediationAdsMediator::OnInterstitialShowFailed(const Sdk::AdError& error) {
    engine::Log::Error("Interstitial ad failed to open full screen content: " + error.message);
    InterstitialFailedToShowEvent.Raise();
}

void MediationAdsMediator::ShowRewarded(const std::string& placement) {
    if (_manager && _manager->IsReady(AdKind::Rewarded)) {
        // Made before the show request: an SDK may complete the advert inside it.
        _currentReward = AdReward{placement, 0.0};
        _manager->Show(AdKind::Rewarded);
        return;
    }
    engine::Log::Info("Rewarded Video Ad are not ready. Please try again later.");
    RewardedNotAvailableEvent.Raise();
}

void MediationAdsMediator::OnRewardedVideoFinished() {
    // Taken out before the event is raised, so a listener that starts the next advert can store a
    // new record without losing it to this reset. Amount stays 0; the placement in Name is what
    // identifies the reward.
    const AdReward reward = std::exchange(_currentReward, AdReward{});
    GettingRewardEvent.Raise(reward);
}

// The placement goes unused, since the manager is asked by kind alone. An advert that is not ready
// is logged and raises no event; InterstitialFailedToShowEvent is kept for a show the SDK reports
// as failed.
void MediationAdsMediator::ShowInterstitial(const std::string& /*placement*/) {
    if (_manager && _manager->IsReady(AdKind::Interstitial))
        _manager->Show(AdKind::Interstitial);
    else
        engine::Log::Info("Interstitial Ad are not ready. Please try again later.");
}

// Before initialisation has finished, or after DestroyBanner, there is no view and the call does
// nothing.
void MediationAdsMediator::ShowBanner(const std::string& /*placement*/) {
    if (_bannerView)
        _bannerView->SetActive(true);
}

void MediationAdsMediator::HideBanner() {
    if (_bannerView)
        _bannerView->SetActive(false);
}

// The view is let go with its disposal, so a later banner call finds none.
void MediationAdsMediator::DestroyBanner() {
    if (const std::shared_ptr<Sdk::IBannerView> view = std::exchange(_bannerView, nullptr))
        view->Dispose();
}

void MediationAdsMediator::BannerToTop() {
    if (_bannerView)
        _bannerView->SetPosition(Sdk::BannerPosition::TopCenter);
}

void MediationAdsMediator::BannerToBottom() {
    if (_bannerView)
        _bannerView->SetPosition(Sdk::BannerPosition::BottomCenter);
}

// Not const in the interface, and asked of the manager each time: no readiness is cached here, so
// the answer can change between two calls.
bool MediationAdsMediator::IsInterstitialReady() {
    return _manager && _manager->IsReady(AdKind::Interstitial);
}

bool MediationAdsMediator::IsRewardedReady() {
    return _manager && _manager->IsReady(AdKind::Rewarded);
}

// The result goes to the caller only. `_manager` keeps its value, and the empty listener means
// that this build's completion does not raise InitializedEvent.
std::shared_ptr<Sdk::IMediationManager> MediationAdsMediator::GetAdManager() {
    Sdk::MediationManagerSettings settings;
    settings.onInitializationFinished = [] {};
    return _sdk.BuildManager(std::move(settings));
}

}  // namespace Quorvane::Ads::Mediators
