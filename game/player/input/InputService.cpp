#include "game/player/input/InputService.h"

namespace Quorvane::Input {

InputService::~InputService() {
    if (_sensitivityChanged)
        _settingsService.SensitivityChangedEvent.Unsubscribe(_sensitivityChanged);
}

void InputService::Initialize() {
    _isInitialized = true;
    _sensitivityChanged = _settingsService.SensitivityChangedEvent.Subscribe(
        [this](float sensitivity) { _sensitivity = sensitivity; });
}

}  // namespace Quorvane::Input
