#pragma once

#include "engine/core/Event.h"
#include "engine/di/Container.h"
#include "game/framework/IService.h"
#include "game/framework/settings/SettingsService.h"

namespace Quorvane::Input {

// The player's input. The actions and the look pipeline come with the input module; for now it
// keeps the look sensitivity the settings report.
class InputService final : public Services::IService {
public:
    using Dependencies = engine::di::Dependencies<Settings::SettingsService>;
    explicit InputService(Settings::SettingsService& settingsService) : _settingsService(settingsService) {}
    ~InputService() override;

    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    float Sensitivity() const { return _sensitivity; }

private:
    Settings::SettingsService& _settingsService;
    float _sensitivity = 1.0f;
    bool _isInitialized = false;
    engine::Event<float>::Token _sensitivityChanged = 0;
};

}  // namespace Quorvane::Input
