/*
 * Compares each touch slot with what it held at the last sample and sends the difference to the
 * current event system as a down, a move or an up. The constructor subscribes Sample to the input
 * module and looks up each slot's controls once, so later samples only read them. The module must
 * outlive this object, whose destructor unsubscribes from it.
 */
#include "engine/ui/TouchPointer.h"

#include "engine/input/InputModule.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

TouchPointer::TouchPointer(input::InputModule& input)
    : _input(input), _token(input.StateApplied.Subscribe([this] { Sample(); })) {
    const input::Touchscreen& screen = _input.GetTouchscreen();
    for (int index = 0; index < input::Touchscreen::kSlotCount; ++index) {
        const input::InputControl& touch = screen.Touch(index);
        _slots[index].touchIdControl = touch.FindChild("touchId");
        _slots[index].pressControl = touch.FindChild("press");
        _slots[index].positionControl = touch.FindChild("position");
    }
}

TouchPointer::~TouchPointer() {
    // The subscribed lambda holds `this`, so it must not be called once the object is gone.
    _input.StateApplied.Unsubscribe(_token);
}

void TouchPointer::Sample() {
    // The event system is looked up for each call: a handler may disable it or enable another.
    for (Slot& slot : _slots) {
        const int touchId = static_cast<int>(slot.touchIdControl->ReadFloat());
        const bool down = slot.pressControl->IsPressed();
        const glm::vec2 position = slot.positionControl->Read();
        // A slot is lifted before another touch takes it: the module applies the two apart.
        if (slot.down && !down) {
            // Cleared before the call, so a nested sample would not send the same lift twice.
            slot.down = false;
            if (EventSystem* system = EventSystem::Current())
                system->TouchUp(slot.touchId, position);
        }
        if (!down)
            continue;
        if (!slot.down) {
            // Kept for the lift, which must carry the id its down was sent with, whatever the
            // control reads by then.
            slot.touchId = touchId;
            slot.down = true;
            slot.position = position;
            if (EventSystem* system = EventSystem::Current())
                system->TouchDown(touchId, position);
        } else if (position != slot.position) {
            // A finger that rests sends nothing; each move is measured from the last position
            // sent.
            slot.position = position;
            if (EventSystem* system = EventSystem::Current())
                system->TouchMove(touchId, position);
        }
    }
}

}  // namespace engine::ui
