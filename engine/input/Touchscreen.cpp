/*
 * Turns begin, move and end calls for numbered touches into control values, slot bookkeeping and
 * touch events. Each call goes either to the write queue or straight through PlanTouch, the state
 * batch and CommitTouch, in that order. PlanTouch works out the new control values from the
 * current ones without changing the device; CommitTouch then updates the slots, the primary slot
 * and the event list, which TakeEvents empties. A slot's touchId of -1 means it is free, and the
 * growing order number tells which active touch is oldest.
 */
#include "engine/input/Touchscreen.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine::input {
namespace {

glm::vec2 Scalar(float value) {
    return {value, 0.0f};
}

}  // namespace

Touchscreen::Touchscreen(std::string name) : InputDevice("Touchscreen", std::move(name)) {
    for (int slot = 0; slot < kSlotCount; ++slot)
        _slots[slot].controls = AddTouch("touch" + std::to_string(slot));
    _primary = AddTouch("primaryTouch");
}

Touchscreen::TouchControls Touchscreen::AddTouch(std::string name) {
    GroupControl& group = AddControl<GroupControl>(std::move(name));
    TouchControls touch{&group,
                        &group.AddChild<StateControl>("position", ControlKind::Vector2),
                        &group.AddChild<StateControl>("delta", ControlKind::Vector2, true),
                        &group.AddChild<StateControl>("press", ControlKind::Button),
                        &group.AddChild<StateControl>("phase", ControlKind::Integer),
                        &group.AddChild<StateControl>("touchId", ControlKind::Integer),
                        &group.AddChild<StateControl>("startPosition", ControlKind::Vector2)};
    AddVectorParts(*touch.position, false);
    AddVectorParts(*touch.delta, true);
    TrackAccumulation(*touch.delta);
    return touch;
}

void Touchscreen::BeginTouch(int touchId, glm::vec2 position) {
    Enqueue(touchId, TouchPhase::Began, position);
}

void Touchscreen::MoveTouch(int touchId, glm::vec2 position) {
    Enqueue(touchId, TouchPhase::Moved, position);
}

void Touchscreen::EndTouch(int touchId, glm::vec2 position) {
    Enqueue(touchId, TouchPhase::Ended, position);
}

void Touchscreen::Enqueue(int touchId, TouchPhase phase, glm::vec2 position) {
    const QueuedTouch touch{this, touchId, phase, position};
    // With a queue, the touch is only recorded here and planned later. Without one, it takes
    // effect before this call returns, and a touch that PlanTouch rejects leaves both controls and
    // bookkeeping as they were.
    if (Queue()) {
        Queue()->Push(touch);
        return;
    }
    if (const auto plan = PlanTouch(touch)) {
        StateBatch().Apply(plan->writes);
        CommitTouch(*plan);
    }
}

int Touchscreen::SlotOf(int touchId) const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (_slots[slot].touchId == touchId)
            return slot;
    }
    return -1;
}

int Touchscreen::FreeSlot() const {
    // Free slots hold -1, so the search returns the lowest free one. PlanTouch therefore has to
    // turn negative ids away before it calls SlotOf, or an id of -1 would match a free slot.
    return SlotOf(-1);
}

// Compares order, not slot number: if slot 0 was freed and reused while slot 1 stayed down, slot 1
// is the older. Gives -1 when no other touch is down.
int Touchscreen::OldestActiveSlotBut(int excluded) const {
    int oldest = -1;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Slot& candidate = _slots[slot];
        if (slot != excluded && candidate.touchId >= 0 &&
            (oldest < 0 || candidate.order < _slots[oldest].order))
            oldest = slot;
    }
    return oldest;
}

std::optional<Touchscreen::Plan> Touchscreen::PlanTouch(const QueuedTouch& touch) {
    const std::string id = std::to_string(touch.touchId);
    if (touch.touchId < 0) {
        Log::Warning("input: touch ids are not negative (got " + id + ")");
        return std::nullopt;
    }
    TouchPhase phase = touch.phase;
    int slot = SlotOf(touch.touchId);
    if (phase == TouchPhase::Began && slot >= 0)
        phase = TouchPhase::Moved;  // a repeated down moves the touch that is already down
    if (phase == TouchPhase::Began) {
        slot = FreeSlot();
        if (slot < 0) {
            Log::Warning("input: touch " + id + " ignored: " + std::to_string(kSlotCount) +
                         " touches are down");
            return std::nullopt;
        }
    } else if (slot < 0) {
        Log::Warning("input: touch " + id + " is not down");
        return std::nullopt;
    }

    const TouchControls& controls = _slots[slot].controls;
    const bool began = phase == TouchPhase::Began;
    const TouchValues before = ValuesOf(controls);
    TouchValues after = before;
    after.position = touch.position;
    // The delta adds up over several moves: with a delta of 4 still held, a move from x 14 to x 20
    // makes it 10. A new touch starts at zero, so the jump from the slot's previous touch is not
    // counted.
    after.delta = began ? glm::vec2(0.0f) : before.delta + (touch.position - before.position);
    after.press = phase == TouchPhase::Ended ? 0.0f : 1.0f;
    after.phase = phase;
    if (began) {
        after.touchId = touch.touchId;
        after.startPosition = touch.position;
    }

    // The event takes the adjusted phase, so a repeated down is reported as Moved, and
    // startPosition stays where the touch first went down.
    Plan plan{slot, _primarySlot, {touch.touchId, slot, phase, touch.position, after.startPosition}, {}};
    WriteValues(controls, after, plan.writes);
    // The first touch becomes primary and stays so until it ends, then the oldest remaining one
    // takes over. With slots 0 and 1 down and slot 0 primary, lifting slot 0 gives primaryAfter 1,
    // and primaryTouch is filled from slot 1's current controls, which this plan does not change.
    // Lifting slot 1 instead leaves primaryTouch alone.
    if (began && _primarySlot < 0)
        plan.primaryAfter = slot;
    else if (phase == TouchPhase::Ended && _primarySlot == slot)
        plan.primaryAfter = OldestActiveSlotBut(slot);
    // The last touch lifted stays in the primary touch, as ended.
    if (plan.primaryAfter == slot || (plan.primaryAfter < 0 && _primarySlot == slot))
        WriteValues(_primary, after, plan.writes);
    else if (plan.primaryAfter != _primarySlot)
        WriteValues(_primary, ValuesOf(_slots[plan.primaryAfter].controls), plan.writes);
    return plan;
}

Touchscreen::TouchValues Touchscreen::ValuesOf(const TouchControls& touch) {
    return {touch.position->Read(),
            touch.delta->Read(),
            touch.press->ReadFloat(),
            static_cast<TouchPhase>(static_cast<int>(touch.phase->ReadFloat())),
            static_cast<int>(touch.touchId->ReadFloat()),
            touch.startPosition->Read()};
}

void Touchscreen::WriteValues(const TouchControls& touch, const TouchValues& values,
                              std::vector<StateWrite>& writes) {
    writes.push_back({touch.position, values.position, false});
    writes.push_back({touch.delta, values.delta, false});
    writes.push_back({touch.press, Scalar(values.press), false});
    writes.push_back({touch.phase, Scalar(static_cast<float>(values.phase)), false});
    writes.push_back({touch.touchId, Scalar(static_cast<float>(values.touchId)), false});
    writes.push_back({touch.startPosition, values.startPosition, false});
}

// Run this once the plan's writes are applied, and before the next touch is planned, since
// PlanTouch relies on these slots. Ending a touch frees its slot but leaves the final values in
// its controls.
void Touchscreen::CommitTouch(const Plan& plan) {
    Slot& slot = _slots[plan.slot];
    if (plan.event.phase == TouchPhase::Began) {
        slot.touchId = plan.event.touchId;
        slot.order = _nextOrder++;
    } else if (plan.event.phase == TouchPhase::Ended) {
        slot.touchId = -1;
    }
    _primarySlot = plan.primaryAfter;
    _events.push_back(plan.event);
}

std::vector<TouchEvent> Touchscreen::TakeEvents() {
    return std::exchange(_events, {});
}

}  // namespace engine::input
