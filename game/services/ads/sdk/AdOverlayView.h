#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/services/ads/sdk/AdPresenter.h"

namespace Quorvane::Ads::Sdk {

// The local SDK's full-screen advert, drawn over everything: a countdown of real time, then a close
// button. Closing after the countdown completes the advert; closing before it (the skip control
// or Escape) closes it early. It reports once, and removes itself.
class AdOverlayView final : public engine::Component {
public:
    void Open(float countdownSeconds, std::function<void(AdOutcome)> finished);
    void Close();
    bool CountdownDone() const { return _remaining <= 0.0f; }

    void OnUpdate() override;
    void OnDestroy() override;

    static void Describe(engine::data::Fields<AdOverlayView>& fields) {
        fields.Add("_countdownText", &AdOverlayView::_countdownText)
            .Add("_closeButton", &AdOverlayView::_closeButton);
    }

private:
    void Finish(AdOutcome outcome);
    void ShowCountdown();

    engine::Handle<engine::ui::Text> _countdownText;
    engine::Handle<engine::GameObject> _closeButton;
    float _remaining = 0.0f;
    bool _escapeWasDown = true;
    std::function<void(AdOutcome)> _finished;
};

// The local SDK's consent dialog: the privacy-policy address with accept and decline.
class AdConsentView final : public engine::Component {
public:
    void Open(const std::string& privacyPolicyAddress, std::function<void(bool)> answered);
    void Accept() { Answer(true); }
    void Decline() { Answer(false); }

    static void Describe(engine::data::Fields<AdConsentView>& fields) {
        fields.Add("_addressText", &AdConsentView::_addressText);
    }

private:
    void Answer(bool accepted);

    engine::Handle<engine::ui::Text> _addressText;
    std::function<void(bool)> _answered;
};

void RegisterAdSdkTypes(engine::data::TypeRegistry& types);

}  // namespace Quorvane::Ads::Sdk
