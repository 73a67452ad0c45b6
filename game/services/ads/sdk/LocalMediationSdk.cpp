/*
 * Simulates ad mediation with timers, one slot per advert kind and a presenter that puts adverts
 * on show. BuildManager creates a manager and starts it; the manager creates a host object whose
 * frame update drives Tick. Tick advances the loading timers, then the presenter, then runs the
 * queued calls, so results found in a frame are raised in that same frame. The host and the
 * presenter's callbacks hold the manager weakly, so whoever received it from BuildManager decides
 * how long it lives.
 */
#include "game/services/ads/sdk/LocalMediationSdk.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"

namespace Quorvane::Ads::Sdk {
namespace {

engine::platform::PreferenceStore* Preferences() {
    return engine::Engine::Current().Service<engine::platform::PreferenceStore>();
}

void WarnDisposed(const char* call) {
    engine::Log::Warning(std::string("banner view: ") + call + " after it was disposed does nothing");
}

}  // namespace

LocalMediationSdk::LocalMediationSdk(std::unique_ptr<IAdPresenter> presenter, Timing timing)
    : _presenter(std::move(presenter)), _timing(timing) {}

// Everything here already runs on the main thread, in the host's frame.
void LocalMediationSdk::SetInvokeEventsOnMainThread(bool onMainThread) {
    if (!onMainThread)
        engine::Log::Warning("ad-mediation SDK: events are raised on the main thread all the same");
}

std::shared_ptr<IMediationManager> LocalMediationSdk::BuildManager(MediationManagerSettings settings) {
    // The manager keeps a plain reference to the presenter, so this SDK must outlive each manager
    // it builds. Start is a separate step because weak_from_this yields an empty pointer inside
    // the constructor.
    auto manager = std::make_shared<LocalMediationManager>(std::move(settings), *_presenter, _timing);
    manager->Start();
    return manager;
}

void LocalBannerView::SetActive(bool active) {
    if (_disposed)
        return WarnDisposed("SetActive");
    _active = active;
}

void LocalBannerView::SetPosition(BannerPosition position) {
    if (_disposed)
        return WarnDisposed("SetPosition");
    _position = position;
}

LocalMediationManager::LocalMediationManager(MediationManagerSettings settings, IAdPresenter& presenter,
                                             LocalMediationSdk::Timing timing)
    : _settings(std::move(settings)), _presenter(presenter), _timing(timing) {}

LocalMediationManager::~LocalMediationManager() {
    if (engine::GameObject* host = _host.Get())
        host->GetWorld().Destroy(*host);
}

void LocalMediationManager::Start() {
    engine::World& world = engine::Engine::Current().GetWorld();
    engine::GameObject& host = world.CreateObject("AdMediationSdk");
    world.DontDestroyOnLoad(host);
    host.AddComponent<AdSdkHost>(weak_from_this());
    _host = &host;

    engine::platform::PreferenceStore* preferences = Preferences();
    // The presence of the key counts, not its value: a stored 0 (declined) also skips the dialog.
    const bool answered = preferences && preferences->HasKey(LocalMediationSdk::ConsentKey);
    if (!_settings.consentFlow.enabled || answered) {
        // Posted rather than called, so the listener does not run inside BuildManager, before the
        // caller has its manager.
        Post([this] { FinishInitialization(); });
        return;
    }
    _presenter.AskConsent(_settings.consentFlow.privacyPolicyAddress,
                          [self = weak_from_this()](bool accepted) {
                              // The dialog may outlast the manager; an answer that comes after it
                              // has gone is dropped and not stored.
                              const auto manager = self.lock();
                              if (!manager)
                                  return;
                              if (engine::platform::PreferenceStore* store = Preferences())
                                  store->SetInt(LocalMediationSdk::ConsentKey, accepted ? 1 : 0);
                              manager->Post([raw = manager.get()] { raw->FinishInitialization(); });
                          });
}

void LocalMediationManager::FinishInitialization() {
    // The listener runs before any loading starts, so events it subscribes to here include the
    // first AdLoaded.
    if (_settings.onInitializationFinished)
        _settings.onInitializationFinished();
    for (Slot& slot : _slots)
        slot.loading = _timing.loadSeconds;
}

void LocalMediationManager::Post(std::function<void()> call) {
    _queue.Post(std::move(call));
}

void LocalMediationManager::Tick(float realSeconds) {
    for (std::size_t kind = 0; kind < _slots.size(); ++kind) {
        Slot& slot = _slots[kind];
        // The test also does the subtraction. With 1.0 s to load and frames of 0.4 s, the slot
        // holds 0.6, then 0.2, and becomes ready in the third frame.
        if (!slot.loading || (*slot.loading -= realSeconds) > 0.0f)
            continue;
        slot.loading.reset();
        slot.ready = true;
        Post([this, kind] { AdLoaded.Raise(static_cast<AdKind>(kind)); });
    }
    _presenter.Tick(realSeconds);
    // A call may post more: those wait for the next frame. The host holds the manager meanwhile.
    _queue.RunPosted();
}

bool LocalMediationManager::IsReady(AdKind kind) const {
    // An advert on show blocks both kinds, even when the other slot is ready.
    return SlotOf(kind).ready && !_showing;
}

void LocalMediationManager::Show(AdKind kind) {
    if (!IsReady(kind)) {
        Post([this, kind] { AdFailedToShow.Raise(kind, AdError{"no advert is loaded"}); });
        return;
    }
    // Both are set before ShowAdvert because a presenter may report the end during that call, as
    // the overlay one does without its template. Set afterwards, _showing would stay filled and
    // block further adverts.
    SlotOf(kind).ready = false;
    _showing = kind;
    _presenter.ShowAdvert(kind, _timing.countdownSeconds, [self = weak_from_this(), kind](AdOutcome outcome) {
        if (const auto manager = self.lock())
            manager->OnAdvertFinished(kind, outcome);
    });
}

void LocalMediationManager::OnAdvertFinished(AdKind kind, AdOutcome outcome) {
    _showing.reset();
    SlotOf(kind).loading = _timing.loadSeconds;
    // The reward is posted ahead of AdClosed. An interstitial, or a rewarded advert closed early,
    // posts AdClosed alone.
    if (kind == AdKind::Rewarded && outcome == AdOutcome::Completed)
        Post([this] { RewardedAdCompleted.Raise(); });
    Post([this, kind] { AdClosed.Raise(kind); });
}

std::shared_ptr<IBannerView> LocalMediationManager::GetBannerView(BannerSize /*size*/) {
    return std::make_shared<LocalBannerView>();
}

void AdSdkHost::OnUpdate() {
    // The locked pointer keeps the manager alive for the whole Tick. The posted calls capture a
    // raw this and rely on it, even if a listener drops the last outside reference.
    if (const auto manager = _manager.lock())
        manager->Tick(GetEngine().Time().UnscaledDeltaTime());
}

}  // namespace Quorvane::Ads::Sdk
