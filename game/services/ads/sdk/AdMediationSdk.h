#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

// What the game asks of an ad-mediation SDK, and nothing more: a manager built with a completion
// listener and a consent flow, per-kind readiness and show requests, a banner view, the advert
// events, all raised on the main thread.
namespace Quorvane::Ads::Sdk {

enum class AdKind { Interstitial, Rewarded };
enum class BannerSize { Adaptive };
enum class BannerPosition { TopCenter, BottomCenter };

struct AdError {
    std::string message;
};

// The consent dialog shown before the first advert of an installation.
struct ConsentFlow {
    bool enabled = false;
    std::string privacyPolicyAddress;
};

struct MediationManagerSettings {
    // Called once the SDK has finished initialising.
    std::function<void()> onInitializationFinished;
    ConsentFlow consentFlow;
};

// A banner view; every call after Dispose does nothing.
class IBannerView {
public:
    virtual ~IBannerView() = default;
    virtual void SetActive(bool active) = 0;
    virtual void SetPosition(BannerPosition position) = 0;
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

class IMediationManager {
public:
    virtual ~IMediationManager() = default;

    engine::Event<AdKind> AdLoaded;
    engine::Event<AdKind, const AdError&> AdFailedToLoad;
    engine::Event<AdKind, const AdError&> AdFailedToShow;
    engine::Event<AdKind> AdClosed;
    // A rewarded advert watched to its end.
    engine::Event<> RewardedAdCompleted;

    virtual bool IsReady(AdKind kind) const = 0;
    virtual void Show(AdKind kind) = 0;
    virtual std::shared_ptr<IBannerView> GetBannerView(BannerSize size) = 0;
};

class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;
    // Every callback and event of the managers is then raised on the engine's main thread.
    virtual void SetInvokeEventsOnMainThread(bool onMainThread) = 0;
    virtual std::shared_ptr<IMediationManager> BuildManager(MediationManagerSettings settings) = 0;
};

}  // namespace Quorvane::Ads::Sdk
