#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Event.h"
#include "engine/di/Container.h"
#include "game/framework/settings/DynamicDPI.h"
#include "game/framework/tools/CoroutineRunner.h"
#include "game/persistence/SettingsData.h"

namespace engine::platform {
class PreferenceStore;
}
namespace engine::render {
class Camera;
}

namespace Quorvane::Settings {

// The user's settings: applied to the engine and written to the preference store, one
// key per setting, on every change. Also owns the adaptive render scale of a level (DynamicDPI).
//
// Preference keys and their defaults when absent:
//   "QualityLevel"    int    1 with at least 2048 MB of graphics memory, else 0
//   "MusicVolume"     float  0.5
//   "SfxVolume"       float  1
//   "Sensitivity"     float  1
//   "HapticEnabled"   int    1 (on; any value but 1 is off)
//   "DebugEnabled"    int    1 (on; any value but 1 is off)
//   "SensitivityLast" float  1, the sensitivity last reported to analytics
// Audio-mixer parameters, in decibels: "MusicVolume" and "SfxVolume".
class SettingsService {
public:
    static constexpr const char* _qualityLevel = "QualityLevel";
    static constexpr const char* _musicVolume = "MusicVolume";
    static constexpr const char* _soundVolume = "SfxVolume";
    static constexpr const char* _sensitivity = "Sensitivity";
    static constexpr const char* _hapticEnabled = "HapticEnabled";
    static constexpr const char* _debugEnabled = "DebugEnabled";
    static constexpr const char* kSensitivityLast = "SensitivityLast";

    // The main camera's far clip plane at quality 0 and at every other level.
    static constexpr float kLowFarClipPlane = 25.0f;
    static constexpr float kFarClipPlane = 250.0f;
    // The smallest sensitivity: a look that rounds below it would not turn at all.
    static constexpr float kMinSensitivity = 0.1f;

    using Dependencies = engine::di::Dependencies<Tools::CoroutineRunner, engine::audio::AudioMixer>;
    SettingsService(Tools::CoroutineRunner& runner, engine::audio::AudioMixer& audioMixer);

    SettingsService(const SettingsService&) = delete;
    SettingsService& operator=(const SettingsService&) = delete;

    // The current settings; the settings window presets its controls from them.
    Data::SettingsData& SettingsData() { return _settingsData; }
    const Data::SettingsData& SettingsData() const { return _settingsData; }

    // Once per run, as the bootstrap state is left: the frame rate, then every stored setting.
    void ApplySettings();
    // The screen never sleeps, vertical sync off, 60 frames a second.
    void Init();

    // The stored quality level, applied when a level starts.
    void ApplyQualityLevel();
    // The quality slider: the whole part of the value; past the last level, negative or not a
    // number is level 0. Restarts the adaptive render scale.
    void OnChangedQualityLevel(float levelValue);
    // The volume sliders, 0 to 1: 20 log10(volume) dB, -80 dB at 0.0001 and below.
    void OnChangedMusicVolume(float volume);
    void OnChangedSoundVolume(float volume);
    // The sensitivity slider: rounded to one decimal (ties to the even digit), at least 0.1.
    void OnChangedSensitivity(float value);
    void EnableHaptic(bool enabled);
    void EnableDebugMonitor(bool enabled);
    // When the settings window closes: reports a sensitivity that differs from the last reported.
    void SendAnalyticsSensitivity();

    void DynamicDPIStart() { _dynamicDPI.Start(); }
    void DynamicDPIStop() { _dynamicDPI.Stop(); }
    bool DynamicDPIRunning() const { return _dynamicDPI.IsRunning(); }
    const DynamicDPI& GetDynamicDPI() const { return _dynamicDPI; }

    // No caller: the stored quality level, by a default that also rules out ARMv7 processors.
    void QualityLevel();

    // The mixer's value for a volume, and the stored form of a sensitivity (shared with the legacy
    // settings panel).
    static float ToDecibels(float volume);
    static float RoundSensitivity(float value);
    // The level a quality value selects among `levels`, and what it sets on the fog and a camera.
    static int QualityIndex(float levelValue, std::size_t levels);
    static void ApplyQualityToView(int index, engine::render::Camera* camera);
    // "Sensitivity = {0};" filled in the general number format ("1", "0.5").
    static std::string SensitivityEventName(float sensitivity);
    static std::string GeneralNumber(float value);

private:
    static int DefaultQualityLevel();
    // Null, with one logged error per service, when the engine has no preference store.
    engine::platform::PreferenceStore* Preferences();

    Data::SettingsData _settingsData;
    engine::Handle<engine::audio::AudioMixer> _audioMixer;
    DynamicDPI _dynamicDPI;
    std::vector<std::string> _qualityLevels;
    [[maybe_unused]] bool _canUseDynamicDPI = true;

public:
    // Raised with the new sensitivity by every OnChangedSensitivity; the input service listens.
    engine::Event<float> SensitivityChangedEvent;

private:
    bool _reportedNoStore = false;
};

}  // namespace Quorvane::Settings
