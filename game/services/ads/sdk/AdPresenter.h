#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/services/ads/sdk/AdMediationSdk.h"

namespace Quorvane::Ads::Sdk {

enum class AdOutcome {
    // Watched until its countdown had run out.
    Completed,
    // Closed while its countdown still ran: pays nothing.
    ClosedEarly,
};

// How the local SDK puts its consent dialog and its adverts before the player.
class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;
    virtual void AskConsent(const std::string& privacyPolicyAddress,
                            std::function<void(bool accepted)> answered) = 0;
    virtual void ShowAdvert(AdKind kind, float countdownSeconds, std::function<void(AdOutcome)> finished) = 0;
    // Each frame, with the frame's real time.
    virtual void Tick(float /*realSeconds*/) {}
};

// The presenter of a game without a window: the consent is accepted and each advert completes by
// itself once its countdown of real time has run out.
class ScriptedAdPresenter final : public IAdPresenter {
public:
    void AskConsent(const std::string& /*privacyPolicyAddress*/,
                    std::function<void(bool)> answered) override {
        answered(true);
    }
    void ShowAdvert(AdKind /*kind*/, float countdownSeconds,
                    std::function<void(AdOutcome)> finished) override {
        _remaining = countdownSeconds;
        _finished = std::move(finished);
    }
    void Tick(float realSeconds) override {
        if (!_finished)
            return;
        _remaining -= realSeconds;
        if (_remaining <= 0.0f)
            std::exchange(_finished, nullptr)(AdOutcome::Completed);
    }

private:
    float _remaining = 0.0f;
    std::function<void(AdOutcome)> _finished;
};

}  // namespace Quorvane::Ads::Sdk
