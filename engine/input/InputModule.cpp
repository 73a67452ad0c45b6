#include "engine/input/InputModule.h"

#include <algorithm>

#include "engine/input/InputActionAsset.h"

namespace engine::input {

InputModule::InputModule(Engine& engine) : _engine(engine) {
    _engine.AddModule(*this);
    _engine.SetService(this);
}

InputModule::~InputModule() {
    _engine.RemoveModule(*this);
    if (_engine.Service<InputModule>() == this)
        _engine.SetService<InputModule>(nullptr);
    for (InputActionAsset* asset : _assets)
        asset->DetachModule();
}

InputModule* InputModule::Current() {
    return Engine::Exists() ? Engine::Current().Service<InputModule>() : nullptr;
}

void InputModule::OnInput() {
    ++_updateCount;
    _updateTime = _engine.Time().UnscaledTime();
    for (InputSource* source : std::vector<InputSource*>(_sources)) {
        if (std::find(_sources.begin(), _sources.end(), source) != _sources.end())
            source->Feed(*this, _updateTime);
    }
    _devices.ResetAccumulation();
    _fingers.BeginUpdate();
    _devices.Pending().ApplyAll([this] { DispatchNotifications(); });
    DispatchNotifications();
}

void InputModule::DispatchNotifications() {
    // Fingers follow the screen the hardware feeds; a virtual one is written control by control.
    _fingers.Process(_devices.GetTouchscreen().TakeEvents());
    // A handler may make or destroy assets: walk a copy, skipping any that went meanwhile.
    for (InputActionAsset* asset : std::vector<InputActionAsset*>(_assets)) {
        if (std::find(_assets.begin(), _assets.end(), asset) != _assets.end())
            asset->Update(_updateTime);
    }
    StateApplied.Raise();
}

}  // namespace engine::input
