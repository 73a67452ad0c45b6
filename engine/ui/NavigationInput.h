#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/ui/NavigationHandlers.h"

namespace engine::input {
class InputAction;
class InputModule;
struct InputActionContext;
}  // namespace engine::input

namespace engine::ui {

// Hands keys and pads to the interface, as MousePointer hands it the mouse: the navigation action
// (a 2-D value past half way on one axis) moves the current event system's selection that way, the
// submit action presses what is selected and the cancel action backs out. A held direction moves
// once at once, again after repeatDelay and then every repeatRate seconds of real time. The actions
// are enabled while this lives; while it is off (the window build turns it off while the cursor looks
// round) nothing is sent.
class NavigationInput final {
public:
    float repeatDelay = 0.5f;
    float repeatRate = 0.1f;

    NavigationInput(input::InputModule& input, input::InputAction& navigate, input::InputAction& submit,
                    input::InputAction& cancel);
    ~NavigationInput();
    NavigationInput(const NavigationInput&) = delete;
    NavigationInput& operator=(const NavigationInput&) = delete;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

private:
    using Notification = Event<const input::InputActionContext&>;

    void Sample();
    void OnSubmit();
    void OnCancel();

    input::InputModule& _input;
    input::InputAction& _navigate;
    input::InputAction& _submit;
    input::InputAction& _cancel;
    Event<>::Token _stateToken;
    Notification::Token _submitToken;
    Notification::Token _cancelToken;
    bool _enabled = true;
    std::optional<MoveDirection> _held;
    double _nextRepeat = 0.0;
};

}  // namespace engine::ui
