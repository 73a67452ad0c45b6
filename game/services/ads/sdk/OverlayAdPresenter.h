#pragma once

#include "game/services/ads/sdk/AdPresenter.h"

namespace Quorvane::Ads::Sdk {

// The window's presenter: the consent dialog "UI/AdConsent" and the advert "UI/AdOverlay", each a
// copy of its interface template in the scene that outlives every load, above every other canvas.
class OverlayAdPresenter final : public IAdPresenter {
public:
    static constexpr const char* ConsentPath = "UI/AdConsent";
    static constexpr const char* OverlayPath = "UI/AdOverlay";

    void AskConsent(const std::string& privacyPolicyAddress, std::function<void(bool)> answered) override;
    void ShowAdvert(AdKind kind, float countdownSeconds, std::function<void(AdOutcome)> finished) override;
};

}  // namespace Quorvane::Ads::Sdk
