#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Gamepad.h"
#include "engine/input/InputDevice.h"
#include "engine/input/Joystick.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/PendingWrites.h"
#include "engine/input/Touchscreen.h"

namespace engine::input {

// The layouts we have devices for: "Keyboard", "Mouse", "Gamepad", "Joystick", "Touchscreen".
bool IsKnownLayout(std::string_view layout);
// A device of the layout that nothing feeds, to check names against; null for other layouts.
const InputDevice* LayoutPrototype(std::string_view layout);

// Every device: one of each layout fed by the hardware (the window build) or a script (the headless
// build), and virtual ones that on-screen controls write into, made on first use. Bindings see
// all devices of their layout.
class InputDevices {
public:
    InputDevices();
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;

    Keyboard& GetKeyboard() { return _keyboard; }
    Mouse& GetMouse() { return _mouse; }
    Gamepad& GetGamepad() { return _gamepad; }
    Joystick& GetJoystick() { return _joystick; }
    Touchscreen& GetTouchscreen() { return _touchscreen; }
    const std::vector<std::unique_ptr<InputDevice>>& All() const { return _devices; }

    // The virtual device of the layout ("VirtualGamepad"); null for a layout we have no device for.
    InputDevice* VirtualDevice(std::string_view layout);
    // "<Gamepad>/leftStick": writes into the layout's virtual device. False, with a warning, when
    // the path names no writable control of that kind.
    bool WriteControl(std::string_view path, glm::vec2 value, bool vector);

    // Grows whenever a device is added, so that bindings know to look again.
    std::uint64_t Version() const { return _version; }
    PendingWrites& Pending() { return _pending; }
    void ResetAccumulation();

private:
    template <class T>
    T& Add(std::unique_ptr<T> device, bool isVirtual);

    PendingWrites _pending;
    std::vector<std::unique_ptr<InputDevice>> _devices;
    Keyboard& _keyboard;
    Mouse& _mouse;
    Gamepad& _gamepad;
    Joystick& _joystick;
    Touchscreen& _touchscreen;
    std::uint64_t _version = 1;
};

}  // namespace engine::input
