#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionDescription.h"

namespace engine::input {

class InputActionAsset;

// Where a binding went: its action and its index among that action's bindings.
struct BindingLocation {
    InputAction* action = nullptr;
    int index = -1;
};

// A named set of actions that is enabled and disabled together ("Player", "Menu").
class InputActionMap {
public:
    InputActionMap(InputActionAsset& asset, const InputActionMapDescription& description);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    InputActionAsset& Asset() const { return _asset; }
    // In the description's order.
    std::deque<InputAction>& Actions() { return _actions; }
    const std::deque<InputAction>& Actions() const { return _actions; }
    const std::vector<InputBinding>& Bindings() const { return _bindings; }
    // No action for a binding that names none of the map's actions.
    BindingLocation LocationOf(std::size_t binding) const { return _locations.at(binding); }

    // By name (any case) or id; null when there is none.
    InputAction* FindAction(std::string_view nameOrId);
    // The same, but a missing action throws InputLookupError naming it.
    InputAction& RequireAction(std::string_view nameOrId);

    void Enable();
    void Disable();
    // Whether any of its actions is enabled.
    bool IsEnabled() const;

    void Update(double time);

private:
    void AssignBindings();

    InputActionAsset& _asset;
    std::string _name;
    std::string _id;
    std::deque<InputAction> _actions;
    std::vector<InputBinding> _bindings;
    std::vector<BindingLocation> _locations;  // one per binding
};

}  // namespace engine::input
