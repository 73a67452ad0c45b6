/*
 * Turns mouse state into pointer events by comparing each applied state with the position and
 * buttons last handled. Sample does the comparing; SetEnabled sends the missing releases when it
 * turns the pointer off, and both share _down.
 */
#include "engine/ui/MousePointer.h"

#include "engine/input/InputModule.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

namespace {

// An entry's index is also its index in _down, so the two arrays must keep the same length.
constexpr std::array<std::pair<input::MouseButton, PointerButton>, 3> kButtons{{
    {input::MouseButton::Left, PointerButton::Left},
    {input::MouseButton::Right, PointerButton::Right},
    {input::MouseButton::Middle, PointerButton::Middle},
}};

}  // namespace

MousePointer::MousePointer(input::InputModule& input)
    : _input(input), _token(input.StateApplied.Subscribe([this] { Sample(); })) {}

MousePointer::~MousePointer() {
    _input.StateApplied.Unsubscribe(_token);
}

void MousePointer::SetEnabled(bool enabled) {
    if (enabled == _enabled)
        return;
    if (!enabled) {
        EventSystem* events = EventSystem::Current();
        for (std::size_t i = 0; i < kButtons.size(); ++i) {
            if (_down[i] && events)
                events->PointerUp(_position, kButtons[i].second);
            _down[i] = false;
        }
    }
    _enabled = enabled;
}

void MousePointer::Sample() {
    EventSystem* events = EventSystem::Current();
    if (!_enabled || !events)
        return;
    const input::Mouse& mouse = _input.GetMouse();
    const glm::vec2 position = mouse.Position();
    // The move goes out before any button change, because drags follow moves only: a release at a
    // new position must find the drag already there.
    if (position != _position) {
        _position = position;
        events->PointerMove(position);
    }
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const bool down = mouse.IsButtonDown(kButtons[i].first);
        if (down == _down[i])
            continue;
        // Stored before the call, so a press handler that turns this off still gets its release
        // from SetEnabled.
        _down[i] = down;
        if (down)
            events->PointerDown(position, kButtons[i].second);
        else
            events->PointerUp(position, kButtons[i].second);
    }
}

}  // namespace engine::ui
