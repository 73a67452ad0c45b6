/*
 * Finds controls by path in a device's tree and carries writes to them. A write by path first goes
 * through WritableControl, which refuses, with a warning, a control that cannot take the value;
 * the write by reference then queues it or applies it on the spot. InputModule::OnInput calls
 * ResetAccumulation just before it applies the queue.
 */
#include "engine/input/InputDevice.h"

#include "engine/core/Log.h"
#include "engine/input/Names.h"
#include "engine/input/PendingWrites.h"

namespace engine::input {
InputControl* InputDevice::FindControl(std::string_view path) const {
    const std::vector<std::string> names = SplitList(path, '/');
    if (names.empty())
        return nullptr;
    InputControl* found = nullptr;
    for (const auto& control : _controls) {
        if (EqualsIgnoringCase(control->Name(), names.front())) {
            found = control.get();
            break;
        }
    }
    // Each further name descends one level, and the loop stops with null at the first miss:
    // 'leftStick/up' seeks 'up' among the children of leftStick.
    for (std::size_t i = 1; found && i < names.size(); ++i)
        found = found->FindChild(names[i]);
    return found;
}

InputControl* InputDevice::WritableControl(std::string_view path, bool vector) {
    InputControl* control = FindControl(path);
    if (!control) {
        Log::Warning("input: the device '" + _name + "' has no control '" + std::string(path) + "'");
        return nullptr;
    }
    if (!control->IsWritable()) {
        Log::Warning("input: the control '" + control->Path() + "' cannot be written");
        return nullptr;
    }
    if (control->IsVector() != vector) {
        Log::Warning("input: the control '" + control->Path() + "' takes " +
                     (control->IsVector() ? "a 2D vector" : "a single value"));
        return nullptr;
    }
    return control;
}

bool InputDevice::Write(std::string_view control, float value) {
    InputControl* found = WritableControl(control, false);
    if (found)
        Write(*found, glm::vec2(value, 0.0f));
    // True means the write was accepted; with a queue attached, the state has not changed yet.
    return found != nullptr;
}

bool InputDevice::Write(std::string_view control, glm::vec2 value) {
    InputControl* found = WritableControl(control, true);
    if (found)
        Write(*found, value);
    return found != nullptr;
}

void InputDevice::Write(InputControl& control, glm::vec2 value, bool accumulate) {
    if (_queue)
        _queue->Push(QueuedWrite{&control, value, accumulate});
    else
        ApplyNow(control, value, accumulate);
}

void InputDevice::ResetAccumulation() {
    for (StateControl* control : _accumulating)
        control->ResetAccumulation();
}

StateControl& InputDevice::AddStick(std::string name) {
    StateControl& stick = AddControl<StateControl>(std::move(name), ControlKind::Vector2);
    // Only the stick stores a state; its parts are children that read from it and write through
    // it.
    AddVectorParts(stick, true);
    return stick;
}

}  // namespace engine::input
