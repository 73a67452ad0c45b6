#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/BindingSource.h"
#include "engine/input/ControlPath.h"
#include "engine/input/InputActionDescription.h"
#include "engine/input/Processors.h"
#include "engine/input/Vector2Composite.h"

namespace engine::input {

class InputDevice;
class InputDevices;

// What an asset lets its bindings use: only one group's bindings, and only some devices.
struct BindingFilter {
    std::optional<std::string> group;                        // nullopt: every group
    std::optional<std::vector<const InputDevice*>> devices;  // nullopt: every device
    std::uint64_t version = 0;                               // grows with each change
};

// An action's bindings, parsed once, and the sources they resolve to on the devices there are.
// Sources are found again when a device is added or the binding mask changes.
class ActionBindings {
public:
    // Warnings about the binding begin with `place`.
    void Add(const InputBinding& binding, const std::string& place);
    const std::vector<InputBinding>& Bindings() const { return _bindings; }

    // Null devices bind nothing; the filter narrows the bindings and devices that count.
    std::vector<BindingSource>& Sources(const InputDevices* devices, const BindingFilter& filter);
    void Forget();

private:
    struct Plan {
        std::optional<ControlPath> path;
        ProcessorList processors;
        std::optional<Vector2Mode> composite;
        std::optional<CompositePart> part;
    };

    void Resolve(const InputDevices& devices, const BindingFilter& filter);
    std::vector<InputControl*> ControlsOf(const Plan& plan, const InputDevices& devices,
                                          const BindingFilter& filter) const;

    std::vector<InputBinding> _bindings;
    std::vector<Plan> _plans;
    std::vector<BindingSource> _sources;
    const InputDevices* _resolvedDevices = nullptr;
    std::uint64_t _resolvedDevicesVersion = 0;
    std::uint64_t _resolvedFilterVersion = 0;
    bool _resolved = false;
};

}  // namespace engine::input
