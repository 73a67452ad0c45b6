/*
 * Gives the game one object through which settings are loaded, changed and read back. Callers run
 * ApplySettings first and ApplyQualityLevel after it, since the second uses the level the first
 * has read. The adaptive render scale can also be started and stopped separately, and a quality
 * change restarts it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Event.h"
#include "engine/di/Container.h"
#include "game/framework/settings/DynamicDPI.h"
#include "game/framework/tools/CoroutineRunner.h"
#include "game/persistence/SettingsData.h"

namespace Quorvane::Settings {

// The user's settings: applied to the engine and written to the preference store on every change.
class SettingsService {
public:
    // These strings name values already saved on players' devices; renaming one makes the saved
    // value unreachable and brings back the default.
    static constexpr const char* _qualityLevel = "QualityLevel";
    static constexpr const char* _musicVolume = "MusicVolume";
    static constexpr const char* _soundVolume = "SfxVolume";
    static constexpr const char* _sensitivity = "Sensitivity";
    static constexpr const char* _hapticEnabled = "HapticEnabled";
    static constexpr const char* _debugEnabled = "DebugEnabled";

    using Dependencies = engine::di::Dependencies<Tools::CoroutineRunner, engine::audio::AudioMixer>;
    SettingsService(Tools::CoroutineRunner& runner, engine::audio::AudioMixer& audioMixer);

    // The reference is writable, but a change made through it is neither applied nor stored; the
    // OnChanged and Enable methods do both.
    Data::SettingsData& SettingsData() { return _settingsData; }
    engine::Event<float> SensitivityChangedEvent;

    void ApplySettings();
    void Init();
    void ApplyQualityLevel();
    void OnChangedQualityLevel(float levelValue);
    void OnChangedMusicVolume(float volume);
    void OnChangedSoundVolume(float volume);
    void OnChangedSensitivity(float value);
    void EnableHaptic(bool enabled);
    void EnableDebugMonitor(bool enabled);
    // Reports the sensitivity to analytics when it differs from the one reported last.
    void SendAnalyticsSensitivity();
    void DynamicDPIStart() { _dynamicDPI.Start(); }
    void DynamicDPIStop() { _dynamicDPI.Stop(); }
    bool DynamicDPIRunning() const { return _dynamicDPI.IsRunning(); }

private:
    static int DefaultQualityLevel();

    Data::SettingsData _settingsData;
    engine::Handle<engine::audio::AudioMixer> _audioMixer;
    // It cannot be copied, so neither can the service.
    DynamicDPI _dynamicDPI;
    std::vector<std::string> _qualityLevels;
};

}  // namespace Quorvane::Settings
