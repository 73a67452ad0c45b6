/*
 * Builds an asset of action maps from a parsed description and ties it to the input module that
 * drives it. Construction makes the maps first and registers with the module last; from then on
 * Update passes the time to the maps, and destruction or DetachModule ends the tie. Lookups walk
 * the maps in description order and return the first match, and the Require forms turn a null into
 * an exception. The binding mask and the device list share one filter whose version rises with
 * each change.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/core/Log.h"
#include "engine/input/BindingMask.h"
#include "engine/input/InputModule.h"
#include "engine/input/Names.h"

namespace engine::input {

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json, InputModule& module) {
    const auto description = ReadInputActionDescription(json);
    if (!description)
        return nullptr;
    return std::make_unique<InputActionAsset>(*description, &module);
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json) {
    InputModule* module = InputModule::Current();
    // The module is checked before the text is read, so without one a malformed description goes
    // unreported.
    if (!module) {
        Log::Error("input actions: no input module runs to feed them");
        return nullptr;
    }
    return FromJson(json, *module);
}

InputActionAsset::InputActionAsset(const InputActionAssetDescription& description, InputModule* module)
    : _name(description.name), _module(module), _controlSchemes(description.controlSchemes) {
    for (const InputActionMapDescription& map : description.maps)
        _maps.emplace_back(*this, map);
    // Registration waits until the maps exist, so the module is not handed a half-built asset.
    if (_module)
        _module->Register(*this);
}

InputActionAsset::~InputActionAsset() {
    // The body runs before the members are destroyed, so the maps are still whole while the module
    // lets go.
    if (_module)
        _module->Unregister(*this);
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId) {
    for (InputActionMap& map : _maps) {
        // A map without an id must not answer to an empty lookup, hence the emptiness test.
        if (EqualsIgnoringCase(map.Name(), nameOrId) ||
            (!map.Id().empty() && EqualsIgnoringCase(map.Id(), nameOrId)))
            return &map;
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrPath) {
    // Only the first slash splits: "Player/Walk" asks the map Player for Walk, and if that map is
    // missing or lacks it, the other maps are not tried.
    const std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(nameOrPath.substr(0, slash));
        return map ? map->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
    }
    for (InputActionMap& map : _maps) {
        if (InputAction* action = map.FindAction(nameOrPath))
            return action;
    }
    return nullptr;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _controlSchemes.size(); ++i) {
        if (EqualsIgnoringCase(_controlSchemes[i].name, name))
            return static_cast<int>(i);
    }
    return -1;
}

InputActionMap& InputActionAsset::RequireActionMap(std::string_view nameOrId) {
    InputActionMap* map = FindActionMap(nameOrId);
    if (!map)
        throw InputLookupError("input actions '" + _name + "' have no map '" + std::string(nameOrId) + "'");
    return *map;
}

InputAction& InputActionAsset::RequireAction(std::string_view nameOrPath) {
    InputAction* action = FindAction(nameOrPath);
    if (!action)
        throw InputLookupError("input actions '" + _name + "' have no action '" + std::string(nameOrPath) +
                               "'");
    return *action;
}

void InputActionAsset::Enable() {
    for (InputActionMap& map : _maps)
        map.Enable();
}

void InputActionAsset::Disable() {
    for (InputActionMap& map : _maps)
        map.Disable();
}

bool InputActionAsset::IsEnabled() const {
    for (const InputActionMap& map : _maps) {
        if (map.IsEnabled())
            return true;
    }
    return false;
}

void InputActionAsset::SetBindingMask(std::optional<std::string> group) {
    _filter.group = std::move(group);
    ++_filter.version;
}

void InputActionAsset::SetDevices(std::optional<std::vector<const InputDevice*>> devices) {
    _filter.devices = std::move(devices);
    ++_filter.version;
}

std::vector<const InputBinding*> InputActionAsset::Bindings() const {
    std::vector<const InputBinding*> bindings;
    for (const InputActionMap& map : _maps) {
        for (const InputBinding& binding : map.Bindings())
            bindings.push_back(&binding);
    }
    return bindings;
}

BindingLocation InputActionAsset::FindBinding(const InputBinding& mask) {
    for (const InputActionMap& map : _maps) {
        for (std::size_t i = 0; i < map.Bindings().size(); ++i) {
            // The location counts within the action, not the map: with bindings for Walk, Jump,
            // Walk, the third has i = 2 but index 1. Bindings that no action took are passed over.
            const BindingLocation location = map.LocationOf(i);
            if (location.action && MatchesMask(map.Bindings()[i], mask))
                return location;
        }
    }
    return {};
}

void InputActionAsset::DetachModule() {
    // Cleared so that the destructor does not call Unregister on a module that is gone.
    _module = nullptr;
    for (InputActionMap& map : _maps) {
        for (InputAction& action : map.Actions())
            action.Unbind();
    }
}

void InputActionAsset::Update(double time) {
    for (InputActionMap& map : _maps)
        map.Update(time);
}

}  // namespace engine::input
