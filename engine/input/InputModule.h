#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Event.h"
#include "engine/input/FingerTracking.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSource.h"

namespace engine::input {

class InputActionAsset;

// The input phase of the frame, the first thing in it. Each update:
//   1. every input source feeds the devices (the window's events, a script);
//   2. deltas and scroll start again from zero, then the device writes made since the last update
//      are applied in order;
//   3. finger notifications are raised, then every enabled action of every asset is updated in a
//      fixed order (assets as made, maps and actions as described) and raises its notifications.
// So everything input does happens before the frame's per-frame work.
//
// Constructing it joins the engine's frame and makes it the engine's service; game code reaches it
// with engine::Engine::Current().Service<engine::input::InputModule>() (or InputModule::Current()).
class InputModule final : public EngineModule {
public:
    explicit InputModule(Engine& engine);
    ~InputModule() override;
    InputModule(const InputModule&) = delete;
    InputModule& operator=(const InputModule&) = delete;

    // The running engine's input module; null when there is none.
    static InputModule* Current();

    InputDevices& Devices() { return _devices; }
    const InputDevices& Devices() const { return _devices; }
    Keyboard& GetKeyboard() { return _devices.GetKeyboard(); }
    Mouse& GetMouse() { return _devices.GetMouse(); }
    Gamepad& GetGamepad() { return _devices.GetGamepad(); }
    Joystick& GetJoystick() { return _devices.GetJoystick(); }
    Touchscreen& GetTouchscreen() { return _devices.GetTouchscreen(); }
    FingerTracking& Fingers() { return _fingers; }

    // On-screen controls: writes into the virtual device of the path's layout, applied at the next
    // update ("<Gamepad>/leftStick", (0.5, 0)).
    bool WriteControl(std::string_view path, glm::vec2 value) {
        return _devices.WriteControl(path, value, true);
    }
    bool WriteControl(std::string_view path, float value) {
        return _devices.WriteControl(path, glm::vec2(value, 0.0f), false);
    }

    void AddSource(InputSource& source) { _sources.push_back(&source); }
    void RemoveSource(InputSource& source) { std::erase(_sources, &source); }

    // How many updates have run, and the engine's unscaled time of the last one.
    std::uint64_t UpdateCount() const { return _updateCount; }
    double UpdateTime() const { return _updateTime; }

    void OnInput() override;

    // Raised after each batch of device writes is applied: once per update, and also between the
    // press and release of a button that went both ways since the last update, so that a listener
    // that reads device state sees the short press.
    Event<> StateApplied;

    // Assets register themselves while they live.
    void Register(InputActionAsset& asset) { _assets.push_back(&asset); }
    void Unregister(InputActionAsset& asset) { std::erase(_assets, &asset); }

private:
    void DispatchNotifications();

    Engine& _engine;
    InputDevices _devices;
    FingerTracking _fingers;
    std::vector<InputSource*> _sources;
    std::vector<InputActionAsset*> _assets;
    std::uint64_t _updateCount = 0;
    double _updateTime = 0.0;
};

}  // namespace engine::input
