#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/framework/settings/SettingsService.h"
#include "game/ui/windows/WindowBase.h"

namespace Quorvane::UI::Windows {

// The user's settings: each control shows the current value when the window opens and hands every
// change straight to the settings service, which applies and stores it.
class SettingsWindow final : public WindowBase {
public:
    void Construct(Settings::SettingsService& settingsService) {
        _settingsService = &settingsService;
        _userSettings = &settingsService.SettingsData();
    }

    void Subscribe() override;
    void Cleanup() override;
    // Shows the record's values; runs before the listeners are added, so it writes no setting.
    void SetupControls();

    static void Describe(engine::data::Fields<SettingsWindow>& fields) {
        DescribeWindow(fields);
        fields.Add("_musicVolumeSlider", &SettingsWindow::_musicVolumeSlider)
            .Add("_soundVolumeSlider", &SettingsWindow::_soundVolumeSlider)
            .Add("_sensitivity", &SettingsWindow::_sensitivity)
            .Add("_qualityLevel", &SettingsWindow::_qualityLevel)
            .Add("_hapticToggle", &SettingsWindow::_hapticToggle);
    }

private:
    // The slider's changes go to `apply` of the service; the token undoes it.
    engine::Event<float>::Token Listen(const engine::Handle<engine::ui::Slider>& slider,
                                       void (Settings::SettingsService::*apply)(float));
    static void Unlisten(const engine::Handle<engine::ui::Slider>& slider,
                         engine::Event<float>::Token& token);

    engine::Handle<engine::ui::Slider> _musicVolumeSlider;
    engine::Handle<engine::ui::Slider> _soundVolumeSlider;
    engine::Handle<engine::ui::Slider> _sensitivity;
    engine::Handle<engine::ui::Slider> _qualityLevel;
    engine::Handle<engine::ui::Toggle> _hapticToggle;
    Settings::SettingsService* _settingsService = nullptr;
    Data::SettingsData* _userSettings = nullptr;

    engine::Event<float>::Token _musicToken = 0, _soundToken = 0, _sensitivityToken = 0, _qualityToken = 0;
    engine::Event<bool>::Token _hapticToken = 0;
};

}  // namespace Quorvane::UI::Windows
