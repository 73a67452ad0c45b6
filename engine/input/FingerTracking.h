#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/input/TouchPhase.h"
#include "engine/input/Touchscreen.h"

namespace engine::input {

// One finger on the touch screen. `index` is its touch slot ("touch0" is 0). `delta` is the
// movement of its latest notification; `frameDelta` all of its movement in this input update.
struct Finger {
    int id = -1;
    int index = -1;
    glm::vec2 position{0.0f};
    glm::vec2 startPosition{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 frameDelta{0.0f};
    TouchPhase phase = TouchPhase::None;
};

// Multi-finger tracking on the touch screen: a notification per finger put down, moved and lifted,
// raised in the input update in the order they happened, and the fingers of the update to query.
// It is off until enabled; while off it raises nothing and reports no fingers.
class FingerTracking {
public:
    void Enable() { _enabled = true; }
    void Disable() { _enabled = false; }
    bool IsEnabled() const { return _enabled; }

    Event<const Finger&> FingerDown;
    Event<const Finger&> FingerMove;
    Event<const Finger&> FingerUp;

    // The fingers down in this update, and those lifted in it (phase Ended).
    const std::vector<Finger>& Fingers() const;
    // The finger with the id that is down, else the one lifted in this update; null otherwise.
    const Finger* FindFinger(int id) const;

    // For the module.
    void BeginUpdate();
    void Process(const std::vector<TouchEvent>& events);

private:
    Finger* Find(int id);

    std::vector<Finger> _fingers;
    bool _enabled = false;
};

}  // namespace engine::input
