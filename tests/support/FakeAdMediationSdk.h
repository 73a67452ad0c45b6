/*
 * Stands in for the advert SDK so that a test drives it by hand: nothing loads, fails or
 * initialises until the test says so. The SDK object shares each manager it builds with the
 * caller, so the test can later steer the very one the game holds. Readiness is two flags, set by
 * a load and cleared by a failed load or a show. Events are raised straight from the method the
 * test or the game called.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/services/ads/sdk/AdMediationSdk.h"
#include "game/services/ads/sdk/LocalMediationSdk.h"

namespace test_support {

// An ad-mediation manager that does what the test says, at once: load, fail to load, complete or
// close the advert being shown, finish initialising.
class FakeMediationManager final : public Quorvane::Ads::Sdk::IMediationManager {
public:
    using AdKind = Quorvane::Ads::Sdk::AdKind;

    explicit FakeMediationManager(Quorvane::Ads::Sdk::MediationManagerSettings settings)
        : settings(std::move(settings)) {}

    void FinishInitialization() { settings.onInitializationFinished(); }
    void Load(AdKind kind = AdKind::Rewarded) {
        // Set before the event, so a handler that asks IsReady at once is told yes.
        ReadyFlag(kind) = true;
        AdLoaded.Raise(kind);
    }
    void FailToLoad(AdKind kind = AdKind::Rewarded) {
        ReadyFlag(kind) = false;
        AdFailedToLoad.Raise(kind, {"no fill"});
    }
    void Complete() {
        // The reward comes before the close; CloseEarly raises the close alone, which is how a
        // listener tells the two endings apart.
        RewardedAdCompleted.Raise();
        AdClosed.Raise(AdKind::Rewarded);
    }
    void CloseEarly() { AdClosed.Raise(AdKind::Rewarded); }

    bool IsReady(AdKind kind) const override {
        ++readinessQuestions;
        return kind == AdKind::Rewarded ? rewardedReady : interstitialReady;
    }
    void Show(AdKind kind) override {
        shown.push_back(kind);
        // Cleared before Complete, so a load made by a close handler is not wiped out afterwards.
        ReadyFlag(kind) = false;
        if (completeWhileShowing)
            Complete();
    }
    std::shared_ptr<Quorvane::Ads::Sdk::IBannerView> GetBannerView(Quorvane::Ads::Sdk::BannerSize) override {
        // Each call makes a new view, whatever the size, and `banner` keeps the latest.
        banner = std::make_shared<Quorvane::Ads::Sdk::LocalBannerView>();
        return banner;
    }

    Quorvane::Ads::Sdk::MediationManagerSettings settings;
    bool rewardedReady = false;
    bool interstitialReady = false;
    // An SDK that completes the advert inside the show request.
    bool completeWhileShowing = false;
    std::vector<AdKind> shown;
    // Mutable because the const IsReady counts its calls here.
    mutable int readinessQuestions = 0;
    std::shared_ptr<Quorvane::Ads::Sdk::LocalBannerView> banner;

private:
    bool& ReadyFlag(AdKind kind) { return kind == AdKind::Rewarded ? rewardedReady : interstitialReady; }
};

class FakeAdMediationSdk final : public Quorvane::Ads::Sdk::IAdMediationSdk {
public:
    void SetInvokeEventsOnMainThread(bool onMainThread) override { eventsOnMainThread = onMainThread; }
    std::shared_ptr<Quorvane::Ads::Sdk::IMediationManager> BuildManager(
        Quorvane::Ads::Sdk::MediationManagerSettings settings) override {
        managers.push_back(std::make_shared<FakeMediationManager>(std::move(settings)));
        return managers.back();
    }
    // The last manager built; the tests build one before asking.
    FakeMediationManager& Manager() const { return *managers.back(); }

    bool eventsOnMainThread = false;
    std::vector<std::shared_ptr<FakeMediationManager>> managers;
};

}  // namespace test_support
