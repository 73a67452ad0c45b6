#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/PostedCalls.h"
#include "game/services/ads/sdk/AdMediationSdk.h"
#include "game/services/ads/sdk/AdPresenter.h"

namespace engine::platform {
class PreferenceStore;
}

namespace Quorvane::Ads::Sdk {

// The ad-mediation SDK of this machine: adverts "load" for a moment of real time, show through a
// presenter (the window's overlay, or a scripted completion without a window) and load again after
// each show; the consent flow runs once per installation, its answer kept in the preference store.
// Every callback and event is queued and raised in the frame update of the SDK's host object, on
// the main thread.
class LocalMediationSdk final : public IAdMediationSdk {
public:
    struct Timing {
        float loadSeconds = 1.0f;
        float countdownSeconds = 5.0f;
    };
    // Preference key of the consent answer: 1 accepted, 0 declined.
    static constexpr const char* ConsentKey = "AdMediation_Consent";

    LocalMediationSdk(std::unique_ptr<IAdPresenter> presenter, Timing timing);
    LocalMediationSdk(std::unique_ptr<IAdPresenter> presenter)
        : LocalMediationSdk(std::move(presenter), Timing{}) {}

    void SetInvokeEventsOnMainThread(bool onMainThread) override;
    std::shared_ptr<IMediationManager> BuildManager(MediationManagerSettings settings) override;

private:
    std::unique_ptr<IAdPresenter> _presenter;
    Timing _timing;
};

// The banner state of the local SDK; it draws nothing, and nothing is done once disposed.
class LocalBannerView final : public IBannerView {
public:
    void SetActive(bool active) override;
    void SetPosition(BannerPosition position) override;
    void Dispose() override { _disposed = true; }
    bool IsDisposed() const override { return _disposed; }
    bool IsActive() const { return _active; }
    BannerPosition Position() const { return _position; }

private:
    bool _disposed = false;
    bool _active = false;
    BannerPosition _position = BannerPosition::BottomCenter;
};

class LocalMediationManager final : public IMediationManager,
                                    public std::enable_shared_from_this<LocalMediationManager> {
public:
    LocalMediationManager(MediationManagerSettings settings, IAdPresenter& presenter,
                          LocalMediationSdk::Timing timing);
    ~LocalMediationManager() override;

    // Asks for consent when the installation has not answered yet, then finishes initialising.
    void Start();
    void Tick(float realSeconds);

    bool IsReady(AdKind kind) const override;
    void Show(AdKind kind) override;
    std::shared_ptr<IBannerView> GetBannerView(BannerSize size) override;

private:
    struct Slot {
        bool ready = false;
        // Real seconds until the advert has loaded; empty while none is loading.
        std::optional<float> loading;
    };

    void Post(std::function<void()> call);
    void FinishInitialization();
    void OnAdvertFinished(AdKind kind, AdOutcome outcome);
    Slot& SlotOf(AdKind kind) { return _slots[static_cast<std::size_t>(kind)]; }
    const Slot& SlotOf(AdKind kind) const { return _slots[static_cast<std::size_t>(kind)]; }

    MediationManagerSettings _settings;
    IAdPresenter& _presenter;
    LocalMediationSdk::Timing _timing;
    std::array<Slot, 2> _slots;
    std::optional<AdKind> _showing;
    engine::PostedCalls _queue;
    engine::Handle<engine::GameObject> _host;
};

// Runs the local SDK's frame on the main thread, in the scene that outlives every load.
class AdSdkHost final : public engine::Component {
public:
    explicit AdSdkHost(std::weak_ptr<LocalMediationManager> manager) : _manager(std::move(manager)) {}
    void OnUpdate() override;

private:
    std::weak_ptr<LocalMediationManager> _manager;
};

}  // namespace Quorvane::Ads::Sdk
