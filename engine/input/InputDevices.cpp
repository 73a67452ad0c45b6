/*
 * Owns the devices and leads writes from on-screen controls to them. The constructor adds one
 * hardware-fed device per layout. WriteControl parses a path, gets the layout's virtual device
 * from VirtualDevice, which makes it at the first request, and hands the rest of the path to that
 * device. Add attaches each device to the one shared queue, so writes to different devices keep
 * their order among each other.
 */
#include "engine/input/InputDevices.h"

#include "engine/core/Log.h"
#include "engine/input/ControlPath.h"
#include "engine/input/Names.h"

namespace engine::input {
namespace {

// Knows the same five layouts as LayoutPrototype; a new layout has to be added to both, or
// IsKnownLayout and VirtualDevice would disagree.
std::unique_ptr<InputDevice> MakeDevice(std::string_view layout, std::string name) {
    if (EqualsIgnoringCase(layout, "Keyboard"))
        return std::make_unique<Keyboard>(std::move(name));
    if (EqualsIgnoringCase(layout, "Mouse"))
        return std::make_unique<Mouse>(std::move(name));
    if (EqualsIgnoringCase(layout, "Gamepad"))
        return std::make_unique<Gamepad>(std::move(name));
    if (EqualsIgnoringCase(layout, "Joystick"))
        return std::make_unique<Joystick>(std::move(name));
    if (EqualsIgnoringCase(layout, "Touchscreen"))
        return std::make_unique<Touchscreen>(std::move(name));
    return nullptr;
}

}  // namespace

bool IsKnownLayout(std::string_view layout) {
    return LayoutPrototype(layout) != nullptr;
}

const InputDevice* LayoutPrototype(std::string_view layout) {
    // Built at the first call and kept until the program ends, so the returned pointer stays
    // valid. No queue is attached to them.
    static const Keyboard keyboard;
    static const Mouse mouse;
    static const Gamepad gamepad;
    static const Joystick joystick;
    static const Touchscreen touchscreen;
    for (const InputDevice* device :
         {static_cast<const InputDevice*>(&keyboard), static_cast<const InputDevice*>(&mouse),
          static_cast<const InputDevice*>(&gamepad), static_cast<const InputDevice*>(&joystick),
          static_cast<const InputDevice*>(&touchscreen)}) {
        if (EqualsIgnoringCase(device->Layout(), layout))
            return device;
    }
    return nullptr;
}

template <class T>
T& InputDevices::Add(std::unique_ptr<T> device, bool isVirtual) {
    // Taken before the move empties the pointer. It stays valid as the list grows, since the list
    // holds pointers and the devices themselves do not move.
    T& added = *device;
    device->AttachQueue(&_pending, isVirtual);
    _devices.push_back(std::move(device));
    ++_version;
    return added;
}

InputDevices::InputDevices()
    : _keyboard(Add(std::make_unique<Keyboard>(), false)),
      _mouse(Add(std::make_unique<Mouse>(), false)),
      _gamepad(Add(std::make_unique<Gamepad>(), false)),
      _joystick(Add(std::make_unique<Joystick>(), false)),
      _touchscreen(Add(std::make_unique<Touchscreen>(), false)) {}

InputDevice* InputDevices::VirtualDevice(std::string_view layout) {
    for (const auto& device : _devices) {
        // The IsVirtual test passes over the hardware-fed device of the same layout.
        if (device->IsVirtual() && EqualsIgnoringCase(device->Layout(), layout))
            return device.get();
    }
    std::unique_ptr<InputDevice> made = MakeDevice(layout, "Virtual" + std::string(layout));
    return made ? &Add(std::move(made), true) : nullptr;
}

bool InputDevices::WriteControl(std::string_view path, glm::vec2 value, bool vector) {
    std::string error;
    const auto parsed = ControlPath::Parse(path, &error);
    if (!parsed || parsed->Layout().empty()) {
        Log::Warning("input: cannot write '" + std::string(path) +
                     "': " + (parsed ? std::string("a written path names its layout") : error));
        return false;
    }
    InputDevice* device = VirtualDevice(parsed->Layout());
    if (!device) {
        Log::Warning("input: cannot write '" + std::string(path) + "': there is no device of the layout '" +
                     parsed->Layout() + "'");
        return false;
    }
    // '<Gamepad>/leftStick' leaves '/leftStick', which the device looks up from its top-level
    // controls.
    const std::string_view control = path.substr(path.find('>') + 1);
    return vector ? device->Write(control, value) : device->Write(control, value.x);
}

void InputDevices::ResetAccumulation() {
    for (const auto& device : _devices)
        device->ResetAccumulation();
}

}  // namespace engine::input
