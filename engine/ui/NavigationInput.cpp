/*
 * Turns a 2-D action value into timed navigation steps, and passes submit and cancel on as they
 * are performed. Sample keeps the held direction and the time of its next repeat; the other two
 * act straight from their subscriptions. All three need this to be enabled and an event system to
 * be current.
 */
#include "engine/ui/NavigationInput.h"

#include <cmath>

#include <glm/vec2.hpp>

#include "engine/input/InputAction.h"
#include "engine/input/InputModule.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {
namespace {

constexpr float kDeadZone = 0.5f;

// The larger axis wins: (0.6, -0.8) gives Down. A tie goes to the vertical, so (0.7, 0.7) gives
// Up.
std::optional<MoveDirection> DirectionOf(glm::vec2 value) {
    if (std::abs(value.x) < kDeadZone && std::abs(value.y) < kDeadZone)
        return std::nullopt;
    if (std::abs(value.x) > std::abs(value.y))
        return value.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    return value.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace

NavigationInput::NavigationInput(input::InputModule& input, input::InputAction& navigate,
                                 input::InputAction& submit, input::InputAction& cancel)
    : _input(input),
      _navigate(navigate),
      _submit(submit),
      _cancel(cancel),
      _stateToken(input.StateApplied.Subscribe([this] { Sample(); })),
      _submitToken(submit.Performed.Subscribe([this](const input::InputActionContext&) { OnSubmit(); })),
      _cancelToken(cancel.Performed.Subscribe([this](const input::InputActionContext&) { OnCancel(); })) {
    _navigate.Enable();
    _submit.Enable();
    _cancel.Enable();
}

NavigationInput::~NavigationInput() {
    _input.StateApplied.Unsubscribe(_stateToken);
    _submit.Performed.Unsubscribe(_submitToken);
    _cancel.Performed.Unsubscribe(_cancelToken);
}

void NavigationInput::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Forgetting the direction makes one still held when this is turned on again count as new, so
    // it moves at once.
    _held.reset();
}

// Read after each batch of device writes, so a tap shorter than a frame still moves once.
void NavigationInput::Sample() {
    if (!_enabled)
        return;
    const std::optional<MoveDirection> direction = DirectionOf(_navigate.ReadValue<glm::vec2>());
    const double now = _input.UpdateTime();
    // Leaves when the stick stays at rest, or when the same direction is not yet due.
    if (direction == _held && (!direction || now < _nextRepeat))
        return;
    // Compared before _held is updated, to tell a repeat from a new direction. With the defaults,
    // Right first seen at 2.0 s moves then, next from 2.5 s, then about every 0.1 s. Counting from
    // now means a late sample sends one step, not a burst.
    _nextRepeat = now + (direction == _held ? repeatRate : repeatDelay);
    _held = direction;
    if (!direction)
        return;
    if (EventSystem* events = EventSystem::Current())
        events->Navigate(*direction);
}

void NavigationInput::OnSubmit() {
    if (EventSystem* events = EventSystem::Current(); events && _enabled)
        events->Submit();
}

void NavigationInput::OnCancel() {
    if (EventSystem* events = EventSystem::Current(); events && _enabled)
        events->Cancel();
}

}  // namespace engine::ui
