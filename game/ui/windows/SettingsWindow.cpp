/*
 * Connects the settings controls to SettingsService. Subscribe first copies the stored values into
 * the controls and then adds listeners that pass each change on; Cleanup removes them and reports
 * the sensitivity. The tokens kept between the two identify what to remove.
 */
#include "game/ui/windows/SettingsWindow.h"

namespace Quorvane::UI::Windows {

using Settings::SettingsService;

void SettingsWindow::Subscribe() {
    WindowBase::Subscribe();
    SetupControls();
    _musicToken = Listen(_musicVolumeSlider, &SettingsService::OnChangedMusicVolume);
    _soundToken = Listen(_soundVolumeSlider, &SettingsService::OnChangedSoundVolume);
    _sensitivityToken = Listen(_sensitivity, &SettingsService::OnChangedSensitivity);
    _qualityToken = Listen(_qualityLevel, &SettingsService::OnChangedQualityLevel);
    // Written out here because Listen handles sliders and their float values, while a toggle
    // reports a bool.
    if (engine::ui::Toggle* haptic = _hapticToggle.Get(); haptic && _settingsService) {
        _hapticToken = haptic->onValueChanged.Subscribe(
            [service = _settingsService](bool isOn) { service->EnableHaptic(isOn); });
    }
}

void SettingsWindow::Cleanup() {
    WindowBase::Cleanup();
    Unlisten(_musicVolumeSlider, _musicToken);
    Unlisten(_soundVolumeSlider, _soundToken);
    Unlisten(_sensitivity, _sensitivityToken);
    Unlisten(_qualityLevel, _qualityToken);
    if (engine::ui::Toggle* haptic = _hapticToggle.Get())
        haptic->onValueChanged.Unsubscribe(_hapticToken);
    _hapticToken = 0;
    // Sent once as the window cleans up, not on every step of a dragged slider.
    if (_settingsService)
        _settingsService->SendAnalyticsSensitivity();
}

void SettingsWindow::SetupControls() {
    // Construct sets this pointer together with the service; without it the controls keep the
    // values they already have.
    if (!_userSettings)
        return;
    const Data::SettingsData& settings = *_userSettings;
    const auto show = [](const engine::Handle<engine::ui::Slider>& slider, float value) {
        if (engine::ui::Slider* control = slider.Get())
            control->SetValue(value);
    };
    show(_musicVolumeSlider, settings.MusicVolume);
    show(_soundVolumeSlider, settings.SfxVolume);
    show(_sensitivity, settings.Sensitivity);
    // The level is converted because a slider works in floats; level 2 is shown as 2.0.
    show(_qualityLevel, static_cast<float>(settings.QualityLevel));
    if (engine::ui::Toggle* haptic = _hapticToggle.Get())
        haptic->SetIsOn(settings.HapticEnabled);
}

// One routine serves all four sliders by taking the service method as a member pointer: moving the
// music slider to 0.3 calls OnChangedMusicVolume(0.3). A missing slider or service gives 0, the
// value the tokens hold when nothing is subscribed.
engine::Event<float>::Token SettingsWindow::Listen(const engine::Handle<engine::ui::Slider>& slider,
                                                   void (SettingsService::*apply)(float)) {
    engine::ui::Slider* control = slider.Get();
    if (!control || !_settingsService)
        return 0;
    // The listener captures the service pointer and not the window, so the service must live as
    // long as the subscription.
    return control->onValueChanged.Subscribe(
        [service = _settingsService, apply](float value) { (service->*apply)(value); });
}

void SettingsWindow::Unlisten(const engine::Handle<engine::ui::Slider>& slider,
                              engine::Event<float>::Token& token) {
    if (engine::ui::Slider* control = slider.Get())
        control->onValueChanged.Unsubscribe(token);
    // Cleared even when the slider is already gone, so no old token is left for the next Subscribe
    // and Cleanup.
    token = 0;
}

}  // namespace Quorvane::UI::Windows
