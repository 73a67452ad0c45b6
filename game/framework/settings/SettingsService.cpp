/*
 * Applies each setting and saves it in the same step, keeping a copy in _settingsData.
 * ApplySettings reads the stored values at startup and feeds them through the change handlers, so
 * loading and user changes follow one path. Quality is the exception: it is only read there, and
 * takes effect when ApplyQualityLevel is called afterwards. The file-local helpers look services
 * up on the current engine at each call.
 */
#include "game/framework/settings/SettingsService.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/QualitySettings.h"
#include "game/services/analytics/Analytics.h"

namespace Quorvane::Settings {
namespace {

engine::platform::PreferenceStore& Preferences() {
    // The result is dereferenced without a check, so a preference store must be registered before
    // any setting is loaded or changed.
    return *engine::Engine::Current().Service<engine::platform::PreferenceStore>();
}

engine::render::QualitySettings* Quality() {
    return engine::Engine::Current().Service<engine::render::QualitySettings>();
}

float ToDecibels(float volume) {
    // The cut-off meets the curve: 0.0001 is -80 decibels by the formula too, so there is no jump.
    // A volume of 0.5 gives about -6, and zero never reaches the logarithm.
    return volume > 0.0001f ? 20.0f * std::log10(volume) : -80.0f;
}

}  // namespace

SettingsService::SettingsService(Tools::CoroutineRunner& runner, engine::audio::AudioMixer& audioMixer)
    : _audioMixer(&audioMixer), _dynamicDPI(runner) {
    if (engine::render::QualitySettings* quality = Quality())
        _qualityLevels = quality->Names();
}

int SettingsService::DefaultQualityLevel() {
    return engine::platform::DeviceInfo::GraphicsMemorySize() >= 2048 ? 1 : 0;
}

void SettingsService::Init() {
    engine::Engine& engine = engine::Engine::Current();
    engine.SetSleepTimeout(-1);
    engine.SetVSyncCount(0);
    engine.SetTargetFrameRate(60);
}

void SettingsService::ApplySettings() {
    Init();
    engine::platform::PreferenceStore& preferences = Preferences();
    // Only recorded here: the level is not set and the adaptive render scale does not start until
    // ApplyQualityLevel runs.
    _settingsData.QualityLevel = preferences.GetInt(_qualityLevel, DefaultQualityLevel());
    OnChangedMusicVolume(preferences.GetFloat(_musicVolume, 0.5f));
    OnChangedSoundVolume(preferences.GetFloat(_soundVolume, 1.0f));
    OnChangedSensitivity(preferences.GetFloat(_sensitivity, 1.0f));
    EnableHaptic(preferences.GetInt(_hapticEnabled, 1) == 1);
    EnableDebugMonitor(preferences.GetInt(_debugEnabled, 1) == 1);
}

void SettingsService::ApplyQualityLevel() {
    OnChangedQualityLevel(static_cast<float>(_settingsData.QualityLevel));
}

void SettingsService::OnChangedQualityLevel(float levelValue) {
    _dynamicDPI.Stop();
    // The fraction is cut off, so 1.9 selects level 1. An index past the last level falls back to
    // 0, as with 2 when there are two levels.
    int index = static_cast<int>(levelValue);
    if (index >= static_cast<int>(_qualityLevels.size()))
        index = 0;
    _settingsData.QualityLevel = index;
    Preferences().SetInt(_qualityLevel, index);
    if (engine::render::QualitySettings* quality = Quality())
        quality->SetLevel(index);
    _dynamicDPI.Start();
}

void SettingsService::OnChangedMusicVolume(float volume) {
    _settingsData.MusicVolume = volume;
    if (auto* mixer = _audioMixer.Get())
        mixer->SetFloat("MusicVolume", ToDecibels(volume));
    Preferences().SetFloat(_musicVolume, volume);
}

void SettingsService::OnChangedSoundVolume(float volume) {
    _settingsData.SfxVolume = volume;
    if (auto* mixer = _audioMixer.Get())
        mixer->SetFloat("SfxVolume", ToDecibels(volume));
    Preferences().SetFloat(_soundVolume, volume);
}

void SettingsService::OnChangedSensitivity(float value) {
    float v = value > 0.0f ? value : 0.1f;
    // Rounds to one decimal: 1.26 becomes 1.3, while 0.25 becomes 0.2 because the tie at 2.5 goes
    // to the even 2.
    v = std::nearbyint(v * 10.0f) / 10.0f;  // ties to even under the default rounding mode
    _settingsData.Sensitivity = v;
    Preferences().SetFloat(_sensitivity, v);
    SensitivityChangedEvent.Raise(v);
}

void SettingsService::EnableHaptic(bool enabled) {
    _settingsData.HapticEnabled = enabled;
    engine::platform::Haptics::SetEnabled(enabled);
    Preferences().SetInt(_hapticEnabled, enabled ? 1 : 0);
}

void SettingsService::EnableDebugMonitor(bool enabled) {
    _settingsData.DebugEnabled = enabled;
    Preferences().SetInt(_debugEnabled, enabled ? 1 : 0);
}

void SettingsService::SendAnalyticsSensitivity() {
    engine::platform::PreferenceStore& preferences = Preferences();
    const float sensitivity = _settingsData.Sensitivity;
    if (sensitivity == preferences.GetFloat("SensitivityLast", 1.0f))
        return;
    preferences.SetFloat("SensitivityLast", sensitivity);
    char value[32];
    // The %g format drops trailing zeros, so 1.0 is logged as 1 and 0.3 as 0.3.
    std::snprintf(value, sizeof value, "%g", static_cast<double>(sensitivity));
    Analytics_QV::Analytics::LogEvent(std::string("Sensitivity = ") + value + ";");
}

}  // namespace Quorvane::Settings
