#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/framework/settings/DynamicDPI.h"

namespace Quorvane::Settings {

// A legacy settings panel with its own sliders (no scene uses it; SettingsService and the settings
// window replaced it). At its first frame it reads the stored settings into its sliders, applies
// each and listens to the sliders; disabled, it stops its render scale and its listening and reports
// a changed sensitivity. Its keys differ from SettingsService's: "QualityLevel" is a float here,
// sounds are "SoundVolume", vibration "VibroEnabled".
class Settings final : public engine::Component {
public:
    // Raised by every sensitivity change of any panel.
    inline static engine::Event<float> SensitivityChangedEvent;

    static constexpr const char* kQualityLevel = "QualityLevel";
    static constexpr const char* kMusicVolume = "MusicVolume";
    static constexpr const char* kSoundVolume = "SoundVolume";
    static constexpr const char* kSensitivity = "Sensitivity";
    static constexpr const char* kVibroEnabled = "VibroEnabled";

    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnChangedQualityLevel(float levelValue);
    void OnChangedMusicVolume(float volume);
    void OnChangedSoundVolume(float volume);
    void OnChangedSensitivity(float value);
    void SwitchVibro(bool enabled);

    // -60 + 60 x volume (clamped to 0..1) decibels, -80 at 0 or below.
    static float ToDecibels(float volume);
    // "Sensitivity = {0}; ScaleFactor = {1}".
    static std::string SensitivityEventName(float sensitivity, float scaleFactor);

    float Sensitivity() const { return _sensitivity; }
    const DynamicDPI* RenderScale() const { return _dynamicDPI.get(); }

    static void Describe(engine::data::Fields<Settings>& fields) {
        fields.Add("_qualitySlider", &Settings::_qualitySlider)
            .Add("_musicSlider", &Settings::_musicSlider)
            .Add("_soundSlider", &Settings::_soundSlider)
            .Add("_sensitivitySlider", &Settings::_sensitivitySlider)
            .Add("_camera", &Settings::_camera)
            .Add("_audioMixer", &Settings::_audioMixer)
            .Add("_canvas", &Settings::_canvas);
    }

private:
    void StopListening();
    void SendAnalyticsSensitivity();

    engine::Handle<engine::ui::Slider> _qualitySlider;
    engine::Handle<engine::ui::Slider> _musicSlider;
    engine::Handle<engine::ui::Slider> _soundSlider;
    engine::Handle<engine::ui::Slider> _sensitivitySlider;
    engine::Handle<engine::render::Camera> _camera;
    engine::Handle<engine::audio::AudioMixer> _audioMixer;
    engine::Handle<engine::ui::Canvas> _canvas;

    std::unique_ptr<DynamicDPI> _dynamicDPI;
    float _sensitivity = 0.0f;
    bool _started = false;
    engine::Event<float>::Token _qualityToken = 0;
    engine::Event<float>::Token _musicToken = 0;
    engine::Event<float>::Token _soundToken = 0;
    engine::Event<float>::Token _sensitivityToken = 0;
};

}  // namespace Quorvane::Settings
