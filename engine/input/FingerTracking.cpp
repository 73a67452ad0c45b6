/*
 * Keeps a list of fingers up to date from touch events and raises a notification for each event it
 * accepts. BeginUpdate comes before the Process calls of an update, since it clears the movement
 * that Process adds up. The list is maintained while tracking is off too, so enabling it midway
 * finds the fingers already down.
 */
#include "engine/input/FingerTracking.h"

#include <algorithm>

namespace engine::input {

const std::vector<Finger>& FingerTracking::Fingers() const {
    static const std::vector<Finger> none;
    return _enabled ? _fingers : none;
}

const Finger* FingerTracking::FindFinger(int id) const {
    if (!_enabled)
        return nullptr;
    // An id can be listed twice when a touch is lifted and another with the same id begins in one
    // update, so the search goes on past a lifted finger.
    const Finger* lifted = nullptr;
    for (const Finger& finger : _fingers) {
        if (finger.id != id)
            continue;
        if (finger.phase != TouchPhase::Ended)
            return &finger;
        lifted = &finger;
    }
    return lifted;
}

Finger* FingerTracking::Find(int id) {
    for (Finger& finger : _fingers) {
        if (finger.id == id && finger.phase != TouchPhase::Ended)
            return &finger;
    }
    return nullptr;
}

void FingerTracking::BeginUpdate() {
    // Lifted fingers stay listed until the next update begins, so they can be queried for the rest
    // of their own.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.phase == TouchPhase::Ended; });
    for (Finger& finger : _fingers) {
        finger.phase = TouchPhase::Stationary;
        finger.delta = finger.frameDelta = glm::vec2(0.0f);
    }
}

void FingerTracking::Process(const std::vector<TouchEvent>& events) {
    for (const TouchEvent& event : events) {
        Finger* finger = Find(event.touchId);
        if (event.phase == TouchPhase::Began) {
            _fingers.push_back({event.touchId, event.slot, event.position, event.startPosition,
                                glm::vec2(0.0f), glm::vec2(0.0f), TouchPhase::Began});
            finger = &_fingers.back();
        } else if (!finger) {
            continue;  // the screen reports no move or lift of a touch that is not down
        } else {
            finger->delta = event.position - finger->position;
            // Moves from x 10 to 13 to 15 in one update leave a delta of 2 and a frameDelta of 5.
            finger->frameDelta += finger->delta;
            finger->position = event.position;
            finger->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
        }
        // Tested for each event, so a handler that disables tracking silences the remaining events
        // while the list still follows them.
        if (!_enabled)
            continue;
        // A copy: a handler may look the fingers up, which can grow the list.
        const Finger raised = *finger;
        switch (raised.phase) {
            case TouchPhase::Began:
                FingerDown.Raise(raised);
                break;
            case TouchPhase::Ended:
                FingerUp.Raise(raised);
                break;
            default:
                FingerMove.Raise(raised);
                break;
        }
    }
}

}  // namespace engine::input
