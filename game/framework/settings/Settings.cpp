/*
 * Turns slider values into engine state and stored preferences. Each slider has one handler that
 * both applies its value and writes it to the preference store, and OnStart runs those handlers by
 * hand before it subscribes them. The subscription tokens and the DynamicDPI object are the state
 * shared between the lifecycle methods: OnStart creates them, OnDisable stops and unsubscribes,
 * and OnDestroy releases what is left. Quality and sensitivity values pass through
 * SettingsService's static functions before they are stored.
 */
#include "game/framework/settings/Settings.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/QualitySettings.h"
#include "game/framework/settings/SettingsService.h"
#include "game/services/analytics/Analytics.h"

namespace Quorvane::Settings {
namespace {

using engine::ui::Slider;

// Subscribes `apply` to the slider's changes; 0 without a slider.
engine::Event<float>::Token Listen(const engine::Handle<Slider>& slider, Settings& panel,
                                   void (Settings::*apply)(float)) {
    // The callback keeps a reference to the panel, so the subscription has to end before the panel
    // is destroyed; OnDestroy sees to that.
    Slider* control = slider.Get();
    return control
               ? control->onValueChanged.Subscribe([&panel, apply](float value) { (panel.*apply)(value); })
               : 0;
}

void Unlisten(const engine::Handle<Slider>& slider, engine::Event<float>::Token& token) {
    if (Slider* control = slider.Get(); control && token)
        control->onValueChanged.Unsubscribe(token);
    // Clearing the token even when the slider is gone makes a second call do nothing, so OnDisable
    // followed by OnDestroy unsubscribes once.
    token = 0;
}

void Show(const engine::Handle<Slider>& slider, float value) {
    if (Slider* control = slider.Get())
        control->SetValueWithoutNotify(value);
}

}  // namespace

float Settings::ToDecibels(float volume) {
    // The negated test also sends NaN to -80. Above zero the scale is linear in decibels and
    // starts at -60: 0.7 gives -18, 1 gives 0, and larger volumes are clamped to 0.
    if (!(volume > 0.0f))
        return -80.0f;
    return -60.0f + 60.0f * std::clamp(volume, 0.0f, 1.0f);
}

std::string Settings::SensitivityEventName(float sensitivity, float scaleFactor) {
    return "Sensitivity = " + SettingsService::GeneralNumber(sensitivity) +
           "; ScaleFactor = " + SettingsService::GeneralNumber(scaleFactor);
}

void Settings::OnStart() {
    _started = true;
    _dynamicDPI = std::make_unique<DynamicDPI>(*this);
    engine::platform::PreferenceStore* store = GetEngine().Service<engine::platform::PreferenceStore>();
    const auto read = [store](const char* key, float fallback) {
        // Without a preference store every setting takes its fallback, and the panel still works
        // for the session.
        return store ? store->GetFloat(key, fallback) : fallback;
    };
    const float quality =
        read(kQualityLevel, engine::platform::DeviceInfo::GraphicsMemorySize() < 1024 ? 0.0f : 1.0f);
    const float music = read(kMusicVolume, 0.7f);
    const float sound = read(kSoundVolume, 1.0f);
    const float sensitivity = read(kSensitivity, 1.0f);
    Show(_qualitySlider, quality);
    Show(_musicSlider, music);
    Show(_soundSlider, sound);
    Show(_sensitivitySlider, sensitivity);

    // Show does not notify, so the handlers are called directly here. They also write the values
    // back, which puts the fallbacks into the store on a first run.
    OnChangedQualityLevel(quality);
    OnChangedMusicVolume(music);
    OnChangedSoundVolume(sound);
    OnChangedSensitivity(sensitivity);

    _qualityToken = Listen(_qualitySlider, *this, &Settings::OnChangedQualityLevel);
    _musicToken = Listen(_musicSlider, *this, &Settings::OnChangedMusicVolume);
    _soundToken = Listen(_soundSlider, *this, &Settings::OnChangedSoundVolume);
    _sensitivityToken = Listen(_sensitivitySlider, *this, &Settings::OnChangedSensitivity);
}

void Settings::OnDisable() {
    // A panel disabled before its first frame has no DynamicDPI to stop, and its _sensitivity is
    // still the initial 0, which could be reported as a change.
    if (!_started)
        return;
    _dynamicDPI->Stop();
    StopListening();
    SendAnalyticsSensitivity();
}

void Settings::OnDestroy() {
    StopListening();
    // Its routine runs on this component: it goes while the component is still whole.
    _dynamicDPI.reset();
}

void Settings::StopListening() {
    Unlisten(_qualitySlider, _qualityToken);
    Unlisten(_musicSlider, _musicToken);
    Unlisten(_soundSlider, _soundToken);
    Unlisten(_sensitivitySlider, _sensitivityToken);
}

void Settings::OnChangedQualityLevel(float levelValue) {
    // Stop puts the render scale back before the level changes, and the Start at the end records
    // its default again from there. Without the Stop here, a scale already lowered by the routine
    // would stay in force while the new level is applied.
    if (_dynamicDPI)
        _dynamicDPI->Stop();
    auto* quality = GetEngine().Service<engine::render::QualitySettings>();
    const int index = SettingsService::QualityIndex(levelValue, quality ? quality->Names().size() : 0);
    // The resolved index is stored, not the raw slider value, so the next start reads back a level
    // that was really chosen.
    if (auto* store = GetEngine().Service<engine::platform::PreferenceStore>())
        store->SetFloat(kQualityLevel, static_cast<float>(index));
    if (quality)
        quality->SetLevel(index);
    SettingsService::ApplyQualityToView(index, _camera.Get());
    if (_dynamicDPI)
        _dynamicDPI->Start();
}

void Settings::OnChangedMusicVolume(float volume) {
    if (auto* mixer = _audioMixer.Get())
        mixer->SetFloat("MusicVolume", ToDecibels(volume));
    if (auto* store = GetEngine().Service<engine::platform::PreferenceStore>())
        store->SetFloat(kMusicVolume, volume);
}

void Settings::OnChangedSoundVolume(float volume) {
    if (auto* mixer = _audioMixer.Get())
        mixer->SetFloat("SfxVolume", ToDecibels(volume));
    if (auto* store = GetEngine().Service<engine::platform::PreferenceStore>())
        store->SetFloat(kSoundVolume, volume);
}

void Settings::OnChangedSensitivity(float value) {
    // The rounded value is the one kept, stored and raised, so listeners and the store agree; the
    // slider itself is not moved to it.
    _sensitivity = SettingsService::RoundSensitivity(value);
    if (auto* store = GetEngine().Service<engine::platform::PreferenceStore>())
        store->SetFloat(kSensitivity, _sensitivity);
    SensitivityChangedEvent.Raise(_sensitivity);
}

void Settings::SwitchVibro(bool enabled) {
    if (auto* store = GetEngine().Service<engine::platform::PreferenceStore>())
        store->SetInt(kVibroEnabled, enabled ? 1 : 0);
}

void Settings::SendAnalyticsSensitivity() {
    auto* store = GetEngine().Service<engine::platform::PreferenceStore>();
    const float last = store ? store->GetFloat(SettingsService::kSensitivityLast, 1.0f) : 1.0f;
    // Exact comparison works here because the last value was stored from this same field, without
    // further arithmetic.
    if (_sensitivity == last)
        return;
    // Written as part of reporting, so disabling the panel again with the same sensitivity logs
    // nothing.
    if (store)
        store->SetFloat(SettingsService::kSensitivityLast, _sensitivity);
    const engine::ui::Canvas* canvas = _canvas.Get();
    Analytics_QV::Analytics::LogEvent(
        SensitivityEventName(_sensitivity, canvas ? canvas->ScaleFactor() : 1.0f));
}

}  // namespace Quorvane::Settings
