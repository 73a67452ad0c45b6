/*
 * Builds the input asset from its JSON description and wires listeners to its actions. The
 * constructor parses the text and then creates three views, which resolve their maps and actions
 * by name and hand the action pointers, with a matching list of listener methods, to MapCallbacks.
 * Add turns those two lists into subscriptions, and Remove undoes them with the stored tokens. The
 * views borrow pointers from the asset, so it is built first and released last.
 */
#include "game/player/input/GameInputActions.h"

#include <algorithm>

namespace Quorvane::Input {
namespace {

// Keeps the order of the names, which UIActions relies on for its index-based accessors.
std::vector<InputAction*> Require(InputActionMap& map, std::initializer_list<std::string_view> names) {
    std::vector<InputAction*> actions;
    for (std::string_view name : names)
        actions.push_back(&map.RequireAction(name));
    return actions;
}

std::unique_ptr<engine::input::InputActionAsset> Build() {
    auto asset = engine::input::InputActionAsset::FromJson(GameInputActions::Description);
    // A null asset is stopped here, as the constructor dereferences it at once for the views.
    if (!asset)
        throw engine::input::InputLookupError("the input actions \"GameInputActions\" cannot be built");
    return asset;
}

}  // namespace

template <class Listener>
void MapCallbacks<Listener>::Add(Listener* listener) {
    // A second registration would make each notification reach the listener twice.
    if (!listener || _listeners.contains(listener))
        return;
    std::vector<Subscription>& subscriptions = _listeners[listener];
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        // Action and method are paired by position: in the gameplay lists index 3 joins DropItem
        // with OnDropItem.
        const Method method = _methods[i];
        // The listener is captured as a plain pointer, so it must be removed before it is
        // destroyed.
        const auto call = [listener, method](const InputActionContext& context) {
            (listener->*method)(context);
        };
        InputAction* action = _actions[i];
        subscriptions.push_back(Subscription{action, action->Started.Subscribe(call),
                                             action->Performed.Subscribe(call),
                                             action->Canceled.Subscribe(call)});
    }
}

template <class Listener>
void MapCallbacks<Listener>::Remove(Listener* listener) {
    const auto found = _listeners.find(listener);
    if (found == _listeners.end())
        return;
    for (const Subscription& subscription : found->second) {
        subscription.action->Started.Unsubscribe(subscription.started);
        subscription.action->Performed.Unsubscribe(subscription.performed);
        subscription.action->Canceled.Unsubscribe(subscription.canceled);
    }
    // Erased after the loop, since the subscriptions being read live inside this entry.
    _listeners.erase(found);
}

// Members are initialised in declaration order, so the map and the actions are set before
// _callbacks receives them.
GameInputActions::GameplayActions::GameplayActions(engine::input::InputActionAsset& asset)
    : _map(&asset.RequireActionMap("Gameplay")),
      _move(&_map->RequireAction("Move")),
      _look(&_map->RequireAction("Look")),
      _interact(&_map->RequireAction("Interact")),
      _dropItem(&_map->RequireAction("DropItem")),
      _crouch(&_map->RequireAction("Crouch")),
      _unhide(&_map->RequireAction("Unhide")),
      _sprint(&_map->RequireAction("Sprint")),
      _callbacks({_move, _look, _interact, _dropItem, _crouch, _unhide, _sprint},
                 {&IGameplayActions::OnMove, &IGameplayActions::OnLook, &IGameplayActions::OnInteract,
                  &IGameplayActions::OnDropItem, &IGameplayActions::OnCrouch, &IGameplayActions::OnUnhide,
                  &IGameplayActions::OnSprint}) {}

// The names, the methods and the accessor indices must stay in the same order: "Menu" is the
// eleventh name, goes with OnMenu and is read as _actions[10].
GameInputActions::UIActions::UIActions(engine::input::InputActionAsset& asset)
    : _map(&asset.RequireActionMap("UI")),
      _actions(Require(*_map, {"Navigate", "Submit", "Cancel", "Point", "Click", "RightClick", "MiddleClick",
                               "ScrollWheel", "TrackedDevicePosition", "TrackedDeviceOrientation", "Menu"})),
      _callbacks(_actions,
                 {&IUIActions::OnNavigate, &IUIActions::OnSubmit, &IUIActions::OnCancel, &IUIActions::OnPoint,
                  &IUIActions::OnClick, &IUIActions::OnRightClick, &IUIActions::OnMiddleClick,
                  &IUIActions::OnScrollWheel, &IUIActions::OnTrackedDevicePosition,
                  &IUIActions::OnTrackedDeviceOrientation, &IUIActions::OnMenu}) {}

GameInputActions::SpecialActions::SpecialActions(engine::input::InputActionAsset& asset)
    : _map(&asset.RequireActionMap("Special")),
      _any(&_map->RequireAction("Any")),
      _pause(&_map->RequireAction("Pause")),
      _callbacks({_any, _pause}, {&ISpecialActions::OnAny, &ISpecialActions::OnPause}) {}

GameInputActions::GameInputActions()
    : _asset(Build()),
      _gameplay(std::make_unique<GameplayActions>(*_asset)),
      _ui(std::make_unique<UIActions>(*_asset)),
      _special(std::make_unique<SpecialActions>(*_asset)) {}

// The views unsubscribe from the actions before the asset that owns them goes.
GameInputActions::~GameInputActions() {
    _special.reset();
    _ui.reset();
    _gameplay.reset();
    _asset.reset();
}

// Compares addresses, so an action of the same name from another asset is not contained.
bool GameInputActions::Contains(const InputAction& action) const {
    const std::vector<InputAction*> actions = Actions();
    return std::find(actions.begin(), actions.end(), &action) != actions.end();
}

std::vector<InputAction*> GameInputActions::Actions() const {
    std::vector<InputAction*> actions;
    for (InputActionMap& map : _asset->Maps()) {
        for (InputAction& action : map.Actions())
            actions.push_back(&action);
    }
    return actions;
}

// An index of -1 marks a scheme not yet looked up. If the search gives 2, that is stored in the
// caller's field and later calls go straight to ControlSchemes()[2]; a negative result throws
// before it can be used as an index.
const engine::input::ControlScheme& GameInputActions::Scheme(int& index, std::string_view name) {
    if (index == -1)
        index = _asset->FindControlSchemeIndex(name);
    if (index < 0)
        throw engine::input::InputLookupError("no control scheme '" + std::string(name) + "'");
    return _asset->ControlSchemes()[static_cast<std::size_t>(index)];
}

}  // namespace Quorvane::Input
