/*
 * Holds one map's actions and bindings and settles at construction which action each binding
 * feeds. The actions are created first; then AssignBindings walks the bindings in order, hands
 * each to its action and records where it went. That record runs parallel to the bindings, so both
 * share an index. Later calls to enable, disable or update are passed on to the actions.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/Names.h"

namespace engine::input {

InputActionMap::InputActionMap(InputActionAsset& asset, const InputActionMapDescription& description)
    : _asset(asset), _name(description.name), _id(description.id), _bindings(description.bindings) {
    for (const InputActionDescription& action : description.actions)
        _actions.emplace_back(*this, action);
    AssignBindings();
}

void InputActionMap::AssignBindings() {
    InputAction* compositeAction = nullptr;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        const InputBinding& binding = _bindings[i];
        std::string place =
            "input actions '" + _asset.Name() + "', map '" + _name + "', bindings[" + std::to_string(i) + "]";
        if (!binding.name.empty())
            place += " '" + binding.name + "'";
        // Parts belong to their composite's action, whatever they name.
        InputAction* action = binding.isPartOfComposite ? compositeAction : FindAction(binding.action);
        if (!binding.isPartOfComposite) {
            if (!action)
                Log::Warning(place + ": there is no action '" + binding.action +
                             "' in the map; the binding is ignored");
            // Carried over to the parts that follow. A composite with an unknown action leaves
            // null here, so its parts are dropped without a warning each; a plain binding ends the
            // composite.
            compositeAction = binding.isComposite ? action : nullptr;
        }
        // Added even when no action was found, so that _locations keeps one entry per binding.
        BindingLocation& location = _locations.emplace_back();
        if (action) {
            // The size is taken before adding, so an action's first binding gets index 0.
            location = {action, static_cast<int>(action->Bindings().size())};
            action->AddBinding(binding, place);
        }
    }
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) {
    for (InputAction& action : _actions) {
        // Without the emptiness test, a binding that names no action would match the first action
        // that has no id.
        if (EqualsIgnoringCase(action.Name(), nameOrId) ||
            (!action.Id().empty() && EqualsIgnoringCase(action.Id(), nameOrId)))
            return &action;
    }
    return nullptr;
}

InputAction& InputActionMap::RequireAction(std::string_view nameOrId) {
    InputAction* action = FindAction(nameOrId);
    if (!action)
        throw InputLookupError("input actions '" + _asset.Name() + "': the map '" + _name +
                               "' has no action '" + std::string(nameOrId) + "'");
    return *action;
}

void InputActionMap::Enable() {
    for (InputAction& action : _actions)
        action.Enable();
}

void InputActionMap::Disable() {
    for (InputAction& action : _actions)
        action.Disable();
}

bool InputActionMap::IsEnabled() const {
    return std::any_of(_actions.begin(), _actions.end(),
                       [](const InputAction& action) { return action.IsEnabled(); });
}

void InputActionMap::Update(double time) {
    for (InputAction& action : _actions) {
        // Tested right before each update, so an action that an earlier one's notification
        // disables is skipped in the same pass.
        if (action.IsEnabled())
            action.Update(time);
    }
}

}  // namespace engine::input
