#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ActionBindings.h"
#include "engine/input/InputActionDescription.h"
#include "engine/input/InputActionMap.h"

namespace engine::input {

class InputDevice;
class InputModule;

// A map, action or scheme that must exist and does not.
class InputLookupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Actions in maps, built at run time from a JSON description (see InputActionDescription.h) and
// updated by the input module while both live. Notifications come during the input update. Do not
// destroy an asset from inside one of its own notifications.
//
//   auto actions = InputActionAsset::FromJson(text);
//   InputActionMap& player = actions->RequireActionMap("Player");
//   InputAction& jump = player.RequireAction("Jump");
//   jump.Performed.Subscribe([](const InputActionContext& context) { ... });
//   player.Enable();
//   ... each frame: player.RequireAction("Walk").ReadValue<glm::vec2>()
class InputActionAsset {
public:
    // Null, after one logged error that names the place, for a malformed description.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json, InputModule& module);
    // On the running engine's input module; null with an error when there is none.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json);

    InputActionAsset(const InputActionAssetDescription& description, InputModule* module);
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& Name() const { return _name; }
    std::deque<InputActionMap>& Maps() { return _maps; }
    const std::deque<InputActionMap>& Maps() const { return _maps; }
    const std::vector<ControlScheme>& ControlSchemes() const { return _controlSchemes; }

    // By name (any case) or id; null when there is none.
    InputActionMap* FindActionMap(std::string_view nameOrId);
    // "Map/Action", or an action's name or id in any map (the first map that has it).
    InputAction* FindAction(std::string_view nameOrPath);
    int FindControlSchemeIndex(std::string_view name) const;
    // The same lookups, but a missing one throws InputLookupError naming it.
    InputActionMap& RequireActionMap(std::string_view nameOrId);
    InputAction& RequireAction(std::string_view nameOrPath);

    void Enable();
    void Disable();
    bool IsEnabled() const;

    // Only bindings in this group ("Gamepad") take effect; nullopt lifts the mask.
    void SetBindingMask(std::optional<std::string> group);
    const std::optional<std::string>& BindingMask() const { return _filter.group; }
    // Only these devices feed the bindings; nullopt (at first) lets every device in.
    void SetDevices(std::optional<std::vector<const InputDevice*>> devices);
    const std::optional<std::vector<const InputDevice*>>& Devices() const { return _filter.devices; }
    const BindingFilter& Filter() const { return _filter; }

    // Every binding of every map, map by map in the description's order.
    std::vector<const InputBinding*> Bindings() const;
    // The first binding (in the order of Bindings) that matches the mask, as its action and its
    // index among that action's bindings; no action and index -1 when none does.
    BindingLocation FindBinding(const InputBinding& mask);

    // Null once the module is gone: the actions are then bound to nothing.
    InputModule* Module() const { return _module; }

    // For the module.
    void Update(double time);
    void DetachModule();

private:
    std::string _name;
    InputModule* _module;
    std::deque<InputActionMap> _maps;
    std::vector<ControlScheme> _controlSchemes;
    BindingFilter _filter;
};

}  // namespace engine::input
