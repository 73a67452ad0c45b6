#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputControl.h"

namespace engine::input {

class PendingWrites;

// A keyboard, mouse, gamepad, joystick or touch screen: a layout name ("Gamepad"), its own name,
// and a tree of controls. Writes wait in the module's queue until the next input update; a device
// outside a module applies them at once.
class InputDevice {
public:
    InputDevice(std::string layout, std::string name) : _layout(std::move(layout)), _name(std::move(name)) {}
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    const std::string& Layout() const { return _layout; }
    const std::string& Name() const { return _name; }
    // On-screen controls write into virtual devices; the hardware feeds the others.
    bool IsVirtual() const { return _virtual; }
    const std::vector<std::unique_ptr<InputControl>>& Controls() const { return _controls; }
    // "leftStick/up"; null when there is none.
    InputControl* FindControl(std::string_view path) const;

    // By control path below the device; false (with a warning) when there is no such writable
    // control. Scalars take a float, vectors a 2D vector.
    bool Write(std::string_view control, float value);
    bool Write(std::string_view control, glm::vec2 value);
    void Write(InputControl& control, glm::vec2 value, bool accumulate = false);

    // For the module.
    void AttachQueue(PendingWrites* queue, bool isVirtual) {
        _queue = queue;
        _virtual = isVirtual;
    }
    void ResetAccumulation();

protected:
    template <class T, class... Args>
    T& AddControl(std::string name, Args&&... args) {
        auto control = std::make_unique<T>(*this, nullptr, std::move(name), std::forward<Args>(args)...);
        T& added = *control;
        _controls.push_back(std::move(control));
        return added;
    }
    // A stick: a vector with x, y and the four directions.
    StateControl& AddStick(std::string name);
    StateControl& AddButton(std::string name) {
        return AddControl<StateControl>(std::move(name), ControlKind::Button);
    }
    // Deltas and scroll: summed between two updates, reset at each.
    StateControl& TrackAccumulation(StateControl& control) {
        _accumulating.push_back(&control);
        return control;
    }
    PendingWrites* Queue() const { return _queue; }
    InputControl* WritableControl(std::string_view path, bool vector);

private:
    std::string _layout;
    std::string _name;
    std::vector<std::unique_ptr<InputControl>> _controls;
    std::vector<StateControl*> _accumulating;
    PendingWrites* _queue = nullptr;
    bool _virtual = false;
};

}  // namespace engine::input
