/*
 * Gives typed access to the game's input actions, so that callers use accessors instead of name
 * lookups. GameInputActions owns the asset and one view for each of the Gameplay, UI and Special
 * maps; a view holds borrowed pointers to its map and actions, and a MapCallbacks for its
 * listeners. An action can be used directly through its own events, or by registering a listener
 * interface that covers the whole map. Enabling works for one map through its view or for the
 * whole asset through the owner.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionAsset.h"

namespace Quorvane::Input {

using engine::input::InputAction;
using engine::input::InputActionContext;
using engine::input::InputActionMap;

// Listeners of one map's actions: each method gets the started, performed and canceled notifications.
class IGameplayActions {
public:
    virtual ~IGameplayActions() = default;
    // One method serves all three notifications, so the context is all an implementation has to
    // tell them apart.
    virtual void OnMove(const InputActionContext& context) = 0;
    virtual void OnLook(const InputActionContext& context) = 0;
    virtual void OnInteract(const InputActionContext& context) = 0;
    virtual void OnDropItem(const InputActionContext& context) = 0;
    virtual void OnCrouch(const InputActionContext& context) = 0;
    virtual void OnUnhide(const InputActionContext& context) = 0;
    virtual void OnSprint(const InputActionContext& context) = 0;
};

// The methods are all pure, so a listener must implement all eleven even if it needs only one.
class IUIActions {
public:
    virtual ~IUIActions() = default;
    virtual void OnNavigate(const InputActionContext& context) = 0;
    virtual void OnSubmit(const InputActionContext& context) = 0;
    virtual void OnCancel(const InputActionContext& context) = 0;
    virtual void OnPoint(const InputActionContext& context) = 0;
    virtual void OnClick(const InputActionContext& context) = 0;
    virtual void OnRightClick(const InputActionContext& context) = 0;
    virtual void OnMiddleClick(const InputActionContext& context) = 0;
    virtual void OnScrollWheel(const InputActionContext& context) = 0;
    virtual void OnTrackedDevicePosition(const InputActionContext& context) = 0;
    virtual void OnTrackedDeviceOrientation(const InputActionContext& context) = 0;
    virtual void OnMenu(const InputActionContext& context) = 0;
};

class ISpecialActions {
public:
    virtual ~ISpecialActions() = default;
    virtual void OnAny(const InputActionContext& context) = 0;
    virtual void OnPause(const InputActionContext& context) = 0;
};

// The listeners registered with one map, with the subscriptions to undo.
template <class Listener>
class MapCallbacks {
public:
    using Method = void (Listener::*)(const InputActionContext&);

    // Both lists must have the same length and order, because Add takes the method at each
    // action's index.
    MapCallbacks(std::vector<InputAction*> actions, std::vector<Method> methods)
        : _actions(std::move(actions)), _methods(std::move(methods)) {}
    // Remove erases the entry, which lets the loop end. Unsubscribing goes through the action
    // pointers, so the actions must still exist at this point.
    ~MapCallbacks() {
        while (!_listeners.empty())
            Remove(_listeners.begin()->first);
    }

    // A null or already registered listener is ignored.
    void Add(Listener* listener);
    // An unknown or null listener has no entry, so nothing happens.
    void Remove(Listener* listener);
    // Replaces all listeners with this one. Null only clears them, because Add ignores it; a
    // listener already registered is taken off and subscribed anew.
    void Set(Listener* listener) {
        while (!_listeners.empty())
            Remove(_listeners.begin()->first);
        Add(listener);
    }

private:
    // One listener's three tokens on one action; a gameplay listener holds seven of these, 21
    // tokens in all.
    struct Subscription {
        InputAction* action;
        engine::Event<const InputActionContext&>::Token started, performed, canceled;
    };

    // Borrowed from the asset, not owned.
    std::vector<InputAction*> _actions;
    std::vector<Method> _methods;
    // Keyed by address. The listeners are not owned, and one destroyed while still registered
    // would leave subscriptions that call through a dangling pointer.
    std::map<Listener*, std::vector<Subscription>> _listeners;
};

// The game's input actions, built from the description held here: one view per map, each action
// looked up by name at creation (a missing one fails at once).
class GameInputActions {
public:
    // The JSON text that Build parses. The map, action and control scheme names asked for by this
    // class must occur in it, or the lookup fails.
    static const char* const Description;

    GameInputActions();
    ~GameInputActions();
    // The views point into this object's own asset, so copied pointers would depend on the
    // original's lifetime.
    GameInputActions(const GameInputActions&) = delete;
    GameInputActions& operator=(const GameInputActions&) = delete;

    // The view of the "Gameplay" map. The references it hands out are valid only as long as the
    // owning GameInputActions.
    class GameplayActions {
    public:
        explicit GameplayActions(engine::input::InputActionAsset& asset);
        InputAction& Move() const { return *_move; }
        InputAction& Look() const { return *_look; }
        InputAction& Interact() const { return *_interact; }
        InputAction& DropItem() const { return *_dropItem; }
        InputAction& Crouch() const { return *_crouch; }
        InputAction& Unhide() const { return *_unhide; }
        InputAction& Sprint() const { return *_sprint; }
        InputActionMap& Get() const { return *_map; }
        // Switches the shared map, so it affects all users of the view and not just the caller;
        // Player does this in OnEnable.
        void Enable() { _map->Enable(); }
        void Disable() { _map->Disable(); }
        bool enabled() const { return _map->IsEnabled(); }
        // Only subscribes the listener; whether the map is enabled does not change.
        void AddCallbacks(IGameplayActions* listener) { _callbacks.Add(listener); }
        void RemoveCallbacks(IGameplayActions* listener) { _callbacks.Remove(listener); }
        void SetCallbacks(IGameplayActions* listener) { _callbacks.Set(listener); }

    private:
        InputActionMap* _map;
        InputAction *_move, *_look, *_interact, *_dropItem, *_crouch, *_unhide, *_sprint;
        MapCallbacks<IGameplayActions> _callbacks;
    };

    // The view of the "UI" map. Its actions sit in a list instead of named fields, so each
    // accessor's index must match the constructor's name list: Click() reads index 4, the fifth
    // name, "Click".
    class UIActions {
    public:
        explicit UIActions(engine::input::InputActionAsset& asset);
        InputAction& Navigate() const { return *_actions[0]; }
        InputAction& Submit() const { return *_actions[1]; }
        InputAction& Cancel() const { return *_actions[2]; }
        InputAction& Point() const { return *_actions[3]; }
        InputAction& Click() const { return *_actions[4]; }
        InputAction& RightClick() const { return *_actions[5]; }
        InputAction& MiddleClick() const { return *_actions[6]; }
        InputAction& ScrollWheel() const { return *_actions[7]; }
        InputAction& TrackedDevicePosition() const { return *_actions[8]; }
        InputAction& TrackedDeviceOrientation() const { return *_actions[9]; }
        InputAction& Menu() const { return *_actions[10]; }
        InputActionMap& Get() const { return *_map; }
        void Enable() { _map->Enable(); }
        void Disable() { _map->Disable(); }
        bool enabled() const { return _map->IsEnabled(); }
        void AddCallbacks(IUIActions* listener) { _callbacks.Add(listener); }
        void RemoveCallbacks(IUIActions* listener) { _callbacks.Remove(listener); }
        void SetCallbacks(IUIActions* listener) { _callbacks.Set(listener); }

    private:
        InputActionMap* _map;
        // Must stay declared before _callbacks, which is initialised with a copy of this list.
        std::vector<InputAction*> _actions;
        MapCallbacks<IUIActions> _callbacks;
    };

    // The view of the "Special" map, built like GameplayActions with one pointer per action.
    class SpecialActions {
    public:
        explicit SpecialActions(engine::input::InputActionAsset& asset);
        InputAction& Any() const { return *_any; }
        InputAction& Pause() const { return *_pause; }
        InputActionMap& Get() const { return *_map; }
        void Enable() { _map->Enable(); }
        void Disable() { _map->Disable(); }
        bool enabled() const { return _map->IsEnabled(); }
        void AddCallbacks(ISpecialActions* listener) { _callbacks.Add(listener); }
        void RemoveCallbacks(ISpecialActions* listener) { _callbacks.Remove(listener); }
        void SetCallbacks(ISpecialActions* listener) { _callbacks.Set(listener); }

    private:
        InputActionMap* _map;
        InputAction *_any, *_pause;
        MapCallbacks<ISpecialActions> _callbacks;
    };

    engine::input::InputActionAsset& Asset() const { return *_asset; }
    GameplayActions& Gameplay() { return *_gameplay; }
    UIActions& UI() { return *_ui; }
    SpecialActions& Special() { return *_special; }

    // Whole-asset operations.
    const std::optional<std::string>& bindingMask() const { return _asset->BindingMask(); }
    void SetBindingMask(std::optional<std::string> group) { _asset->SetBindingMask(std::move(group)); }
    const std::vector<engine::input::ControlScheme>& controlSchemes() const {
        return _asset->ControlSchemes();
    }
    const std::optional<std::vector<const engine::input::InputDevice*>>& devices() const {
        return _asset->Devices();
    }
    void SetDevices(std::optional<std::vector<const engine::input::InputDevice*>> devices) {
        _asset->SetDevices(std::move(devices));
    }
    bool Contains(const InputAction& action) const;
    // Builds a new list on each call; the actions pointed to belong to the asset.
    std::vector<InputAction*> Actions() const;
    std::vector<const engine::input::InputBinding*> bindings() const { return _asset->Bindings(); }
    engine::input::BindingLocation FindBinding(const engine::input::InputBinding& mask) const {
        return _asset->FindBinding(mask);
    }
    // Covers the whole asset, whereas a view's Enable covers one map.
    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }
    InputAction* FindAction(std::string_view nameOrId) const { return _asset->FindAction(nameOrId); }
    // Not const, because the first call stores the found index in the scheme's own field; a
    // missing scheme throws InputLookupError.
    const engine::input::ControlScheme& KeyboardMouseScheme() {
        return Scheme(_keyboardMouseSchemeIndex, "Keyboard&Mouse");
    }
    const engine::input::ControlScheme& GamepadScheme() { return Scheme(_gamepadSchemeIndex, "Gamepad"); }
    const engine::input::ControlScheme& TouchScheme() { return Scheme(_touchSchemeIndex, "Touch"); }
    const engine::input::ControlScheme& JoystickScheme() { return Scheme(_joystickSchemeIndex, "Joystick"); }
    const engine::input::ControlScheme& XRScheme() { return Scheme(_xrSchemeIndex, "XR"); }

private:
    const engine::input::ControlScheme& Scheme(int& index, std::string_view name);

    // Declared before the views so that it exists when they are built from it.
    std::unique_ptr<engine::input::InputActionAsset> _asset;
    std::unique_ptr<GameplayActions> _gameplay;
    std::unique_ptr<UIActions> _ui;
    std::unique_ptr<SpecialActions> _special;
    // Here -1 means not looked up yet; Scheme fills each index on first use.
    int _keyboardMouseSchemeIndex = -1;
    int _gamepadSchemeIndex = -1;
    int _touchSchemeIndex = -1;
    int _joystickSchemeIndex = -1;
    int _xrSchemeIndex = -1;
};

}  // namespace Quorvane::Input
