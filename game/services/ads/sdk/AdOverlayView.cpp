/*
 * Runs the countdown advert and the consent dialog, each of which hands its result to one stored
 * callback. Open stores that callback, and while it is set the view still waits for an ending.
 * Frame updates run the advert's countdown and watch Escape; Escape and the bound close control
 * both go through Close to Finish. Each ending takes the callback out before using it, so a second
 * ending finds nothing to report.
 */
#include "game/services/ads/sdk/AdOverlayView.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/ui/BindableMethods.h"

namespace Quorvane::Ads::Sdk {
namespace {

bool EscapeDown() {
    engine::input::InputModule* input = engine::input::InputModule::Current();
    return input && input->Devices().GetKeyboard().IsKeyDown("escape");
}

void Remove(engine::Component& view) {
    view.GetGameObject().GetWorld().Destroy(view.GetGameObject());
}

}  // namespace

void AdOverlayView::Open(float countdownSeconds, std::function<void(AdOutcome)> finished) {
    _remaining = countdownSeconds;
    _finished = std::move(finished);
    // Escape held as the advert opens (the key that asked for it) is not a close.
    _escapeWasDown = EscapeDown();
    ShowCountdown();
}

void AdOverlayView::OnUpdate() {
    if (!_finished)
        return;
    // Unscaled time keeps the countdown running even when the game's time scale is 0. Once
    // _remaining is 0 or less this block is skipped, the last pass having already switched the
    // button and the text.
    if (_remaining > 0.0f) {
        _remaining -= GetEngine().Time().UnscaledDeltaTime();
        ShowCountdown();
    }
    const bool escapeDown = EscapeDown();
    // Only the change from up to down closes the advert, so a key that stays held acts once.
    if (escapeDown && !_escapeWasDown)
        Close();
    _escapeWasDown = escapeDown;
}

// Seconds are rounded up: 4.2 left reads "Reward in 5 s" and 0.3 left reads 1, so 0 is not shown
// while the close button is still hidden.
void AdOverlayView::ShowCountdown() {
    if (engine::GameObject* close = _closeButton.Get())
        close->SetActive(CountdownDone());
    if (engine::ui::Text* text = _countdownText.Get())
        text->SetText(CountdownDone()
                          ? "Reward earned: you may close the advert"
                          : "Reward in " + std::to_string(static_cast<int>(std::ceil(_remaining))) + " s");
}

void AdOverlayView::Close() {
    Finish(CountdownDone() ? AdOutcome::Completed : AdOutcome::ClosedEarly);
}

// An overlay taken away without a close (the program ends) has been closed early.
void AdOverlayView::OnDestroy() {
    if (std::function<void(AdOutcome)> finished = std::exchange(_finished, nullptr))
        finished(AdOutcome::ClosedEarly);
}

// Only the first close counts: a click and Escape in one frame, or a close after the view has gone.
void AdOverlayView::Finish(AdOutcome outcome) {
    // Emptied before Remove, so that OnDestroy finds no callback and does not report ClosedEarly
    // on top of this outcome.
    std::function<void(AdOutcome)> finished = std::exchange(_finished, nullptr);
    if (!finished)
        return;
    Remove(*this);
    finished(outcome);
}

void AdConsentView::Open(const std::string& privacyPolicyAddress, std::function<void(bool)> answered) {
    _answered = std::move(answered);
    if (engine::ui::Text* text = _addressText.Get())
        text->SetText(privacyPolicyAddress);
}

void AdConsentView::Answer(bool accepted) {
    std::function<void(bool)> answered = std::exchange(_answered, nullptr);
    if (!answered)
        return;
    Remove(*this);
    answered(accepted);
}

void RegisterAdSdkTypes(engine::data::TypeRegistry& types) {
    types.Component<AdOverlayView>("AdOverlayView");
    types.Component<AdConsentView>("AdConsentView");
    // One binding serves both before and after the countdown, because Close itself picks the
    // outcome.
    engine::ui::BindableMethods::Register<&AdOverlayView::Close>("AdOverlayView.Close");
    engine::ui::BindableMethods::Register<&AdConsentView::Accept>("AdConsentView.Accept");
    engine::ui::BindableMethods::Register<&AdConsentView::Decline>("AdConsentView.Decline");
}

}  // namespace Quorvane::Ads::Sdk
