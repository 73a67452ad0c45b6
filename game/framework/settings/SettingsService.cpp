#include "game/framework/settings/SettingsService.h"

#include <charconv>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "game/services/analytics/Analytics.h"

namespace Quorvane::Settings {
namespace {

template <class T>
T* EngineService() {
    return engine::Engine::Exists() ? engine::Engine::Current().Service<T>() : nullptr;
}

}  // namespace

SettingsService::SettingsService(Tools::CoroutineRunner& runner, engine::audio::AudioMixer& audioMixer)
    : _audioMixer(&audioMixer), _dynamicDPI(runner) {
    if (engine::render::QualitySettings* quality = EngineService<engine::render::QualitySettings>())
        _qualityLevels = quality->Names();
}

engine::platform::PreferenceStore* SettingsService::Preferences() {
    engine::platform::PreferenceStore* store = EngineService<engine::platform::PreferenceStore>();
    if (!store && !_reportedNoStore) {
        _reportedNoStore = true;
        engine::Log::Error("SettingsService: the engine has no preference store; settings are not kept");
    }
    return store;
}

int SettingsService::DefaultQualityLevel() {
    return engine::platform::DeviceInfo::GraphicsMemorySize() >= 2048 ? 1 : 0;
}

float SettingsService::ToDecibels(float volume) {
    return volume > 0.0001f ? 20.0f * std::log10(volume) : -80.0f;
}

float SettingsService::RoundSensitivity(float value) {
    float v = value > 0.0f ? value : kMinSensitivity;
    // Round half to even on the float product: 0.25 and 0.75 are ties (0.2, 0.8), and so is the
    // slider's 0.35, whose product is 3.5 in float (0.4).
    v = std::nearbyint(v * 10.0f) / 10.0f;
    // A value that rounds to 0 would stop the look altogether.
    return v < kMinSensitivity ? kMinSensitivity : v;
}

std::string SettingsService::GeneralNumber(float value) {
    // The shortest text that reads back as the same float: "1", "0.5", "1.2".
    char text[32];
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string SettingsService::SensitivityEventName(float sensitivity) {
    return "Sensitivity = " + GeneralNumber(sensitivity) + ";";
}

void SettingsService::Init() {
    engine::Engine& engine = engine::Engine::Current();
    engine.SetSleepTimeout(-1);  // never
    engine.SetVSyncCount(0);
    engine.SetTargetFrameRate(60);
}

void SettingsService::ApplySettings() {
    Init();
    engine::platform::PreferenceStore* preferences = Preferences();
    const auto readInt = [&](const char* key, int fallback) {
        return preferences ? preferences->GetInt(key, fallback) : fallback;
    };
    const auto readFloat = [&](const char* key, float fallback) {
        return preferences ? preferences->GetFloat(key, fallback) : fallback;
    };
    // Only kept here: the level applies it as it starts (ApplyQualityLevel).
    _settingsData.QualityLevel = readInt(_qualityLevel, DefaultQualityLevel());
    OnChangedMusicVolume(readFloat(_musicVolume, 0.5f));
    OnChangedSoundVolume(readFloat(_soundVolume, 1.0f));
    OnChangedSensitivity(readFloat(_sensitivity, 1.0f));
    EnableHaptic(readInt(_hapticEnabled, 1) == 1);
    EnableDebugMonitor(readInt(_debugEnabled, 1) == 1);
}

void SettingsService::ApplyQualityLevel() {
    OnChangedQualityLevel(static_cast<float>(_settingsData.QualityLevel));
}

void SettingsService::OnChangedQualityLevel(float levelValue) {
    _dynamicDPI.Stop();
    const int index = QualityIndex(levelValue, _qualityLevels.size());
    _settingsData.QualityLevel = index;
    if (engine::platform::PreferenceStore* preferences = Preferences())
        preferences->SetInt(_qualityLevel, index);
    if (auto* quality = EngineService<engine::render::QualitySettings>())
        quality->SetLevel(index);
    // The main menu has no camera; the level applies the quality again when it starts.
    ApplyQualityToView(index, engine::render::Camera::Main());
    _dynamicDPI.Start();
}

int SettingsService::QualityIndex(float levelValue, std::size_t levels) {
    // Compared before the cast, which is undefined for NaN and for values out of int's range: a
    // negative value or one that is not a number is level 0, as is one past the last level.
    if (levelValue >= 0.0f && levelValue < static_cast<float>(levels))
        return static_cast<int>(levelValue);  // the whole part
    return 0;
}

void SettingsService::ApplyQualityToView(int index, engine::render::Camera* camera) {
    const bool low = index == 0;
    if (auto* renderSettings = EngineService<engine::render::RenderSettings>())
        renderSettings->fog = !low;
    if (camera) {
        camera->farClipPlane = low ? kLowFarClipPlane : kFarClipPlane;
        camera->clearFlags =
            low ? engine::render::CameraClearFlags::SolidColor : engine::render::CameraClearFlags::Skybox;
    }
}

void SettingsService::QualityLevel() {
    const bool strongDevice =
        engine::platform::DeviceInfo::GraphicsMemorySize() >= 2048 &&
        engine::platform::DeviceInfo::ProcessorType().find("ARMv7") == std::string::npos;
    engine::platform::PreferenceStore* preferences = Preferences();
    const int fallback = strongDevice ? 1 : 0;
    _settingsData.QualityLevel = preferences ? preferences->GetInt(_qualityLevel, fallback) : fallback;
}

void SettingsService::OnChangedMusicVolume(float volume) {
    _settingsData.MusicVolume = volume;
    if (auto* mixer = _audioMixer.Get())
        mixer->SetFloat("MusicVolume", ToDecibels(volume));
    if (engine::platform::PreferenceStore* preferences = Preferences())
        preferences->SetFloat(_musicVolume, volume);
}

void SettingsService::OnChangedSoundVolume(float volume) {
    _settingsData.SfxVolume = volume;
    if (auto* mixer = _audioMixer.Get())
        mixer->SetFloat("SfxVolume", ToDecibels(volume));
    if (engine::platform::PreferenceStore* preferences = Preferences())
        preferences->SetFloat(_soundVolume, volume);
}

void SettingsService::OnChangedSensitivity(float value) {
    const float v = RoundSensitivity(value);
    _settingsData.Sensitivity = v;
    if (engine::platform::PreferenceStore* preferences = Preferences())
        preferences->SetFloat(_sensitivity, v);
    SensitivityChangedEvent.Raise(v);
}

void SettingsService::EnableHaptic(bool enabled) {
    _settingsData.HapticEnabled = enabled;
    engine::platform::Haptics::SetEnabled(enabled);
    if (engine::platform::PreferenceStore* preferences = Preferences())
        preferences->SetInt(_hapticEnabled, enabled ? 1 : 0);
}

void SettingsService::EnableDebugMonitor(bool enabled) {
    _settingsData.DebugEnabled = enabled;
    if (engine::platform::PreferenceStore* preferences = Preferences())
        preferences->SetInt(_debugEnabled, enabled ? 1 : 0);
}

void SettingsService::SendAnalyticsSensitivity() {
    engine::platform::PreferenceStore* preferences = Preferences();
    const float sensitivity = _settingsData.Sensitivity;
    const float last = preferences ? preferences->GetFloat(kSensitivityLast, 1.0f) : 1.0f;
    if (sensitivity == last)
        return;
    if (preferences)
        preferences->SetFloat(kSensitivityLast, sensitivity);
    Analytics_QV::Analytics::LogEvent(SensitivityEventName(sensitivity));
}

}  // namespace Quorvane::Settings
