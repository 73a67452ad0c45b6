/*
 * Connects two toggles to the active state of two objects. OnStart first copies each object's
 * state into its toggle, then subscribes, and from then on a toggle change switches its object.
 * OnDestroy ends the subscriptions through the stored tokens. Each handle is tested before use, so
 * an unset one only drops its own part.
 */
#include "game/framework/settings/DevSettings.h"

namespace Quorvane::Settings {

void DevSettings::OnStart() {
    if (engine::GameObject* button = _devButton.Get())
        button->SetActive(true);
    engine::GameObject* devItems = _devItems.Get();
    engine::GameObject* highQuality = _highQuality.Get();
    engine::ui::Toggle* devItemsToggle = _devItemsToggle.Get();
    engine::ui::Toggle* highQualityToggle = _highQualityToggle.Get();
    // Set without notifying, so listeners do not take this first copy for a user's change. With no
    // object assigned the toggle shows off.
    if (devItemsToggle)
        devItemsToggle->SetIsOnWithoutNotify(devItems && devItems->ActiveSelf());
    if (highQualityToggle)
        highQualityToggle->SetIsOnWithoutNotify(highQuality && highQuality->ActiveSelf());
    if (devItemsToggle) {
        DevItems(devItemsToggle->IsOn());
        _devItemsToken = devItemsToggle->onValueChanged.Subscribe([this](bool on) { DevItems(on); });
    }
    if (highQualityToggle)
        _highQualityToken = highQualityToggle->onValueChanged.Subscribe([this](bool on) { HighQuality(on); });
}

void DevSettings::OnDestroy() {
    // The handlers capture this, so they must be gone before the object is. A token of 0 means
    // there was no subscription.
    if (engine::ui::Toggle* toggle = _devItemsToggle.Get(); toggle && _devItemsToken)
        toggle->onValueChanged.Unsubscribe(_devItemsToken);
    if (engine::ui::Toggle* toggle = _highQualityToggle.Get(); toggle && _highQualityToken)
        toggle->onValueChanged.Unsubscribe(_highQualityToken);
    _devItemsToken = _highQualityToken = 0;
}

void DevSettings::DevItems(bool enabled) {
    if (engine::GameObject* devItems = _devItems.Get())
        devItems->SetActive(enabled);
}

void DevSettings::HighQuality(bool enabled) {
    if (engine::GameObject* highQuality = _highQuality.Get())
        highQuality->SetActive(enabled);
}

}  // namespace Quorvane::Settings
