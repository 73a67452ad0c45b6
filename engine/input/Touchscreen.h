#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputDevice.h"
#include "engine/input/PendingWrites.h"
#include "engine/input/TouchPhase.h"

namespace engine::input {

// What happened to one touch in one write, for finger tracking.
struct TouchEvent {
    int touchId;
    int slot;
    TouchPhase phase;
    glm::vec2 position;
    glm::vec2 startPosition;
};

// Up to ten touches at once in the slots "touch0" to "touch9", each with "position", "delta",
// "press", "phase" (a TouchPhase number), "touchId" and "startPosition"; "primaryTouch" mirrors
// the oldest touch still down (or the last one lifted). Positions are pixels, origin at the bottom
// left, y up. A new touch takes the lowest free slot.
class Touchscreen final : public InputDevice {
public:
    static constexpr int kSlotCount = 10;

    explicit Touchscreen(std::string name = "Touchscreen");

    void BeginTouch(int touchId, glm::vec2 position);
    void MoveTouch(int touchId, glm::vec2 position);
    void EndTouch(int touchId, glm::vec2 position);

    // The slot that holds the touch, -1 when it is not down (as of the last input update).
    int SlotOf(int touchId) const;
    const InputControl& Touch(int slot) const { return *_slots.at(slot).controls.group; }

    // For the write queue: what a touch write changes, then its bookkeeping once written.
    struct Plan {
        int slot;
        int primaryAfter;
        TouchEvent event;
        std::vector<StateWrite> writes;
    };
    std::optional<Plan> PlanTouch(const QueuedTouch& touch);
    void CommitTouch(const Plan& plan);
    // The touch events applied since the last call.
    std::vector<TouchEvent> TakeEvents();

private:
    struct TouchControls {
        GroupControl* group;
        StateControl* position;
        StateControl* delta;
        StateControl* press;
        StateControl* phase;
        StateControl* touchId;
        StateControl* startPosition;
    };
    struct Slot {
        TouchControls controls;
        int touchId = -1;
        std::uint64_t order = 0;
    };

    struct TouchValues {
        glm::vec2 position;
        glm::vec2 delta;
        float press;
        TouchPhase phase;
        int touchId;
        glm::vec2 startPosition;
    };

    TouchControls AddTouch(std::string name);
    static TouchValues ValuesOf(const TouchControls& touch);
    static void WriteValues(const TouchControls& touch, const TouchValues& values,
                            std::vector<StateWrite>& writes);
    void Enqueue(int touchId, TouchPhase phase, glm::vec2 position);
    int FreeSlot() const;
    int OldestActiveSlotBut(int slot) const;

    std::array<Slot, kSlotCount> _slots;
    TouchControls _primary;
    int _primarySlot = -1;
    std::uint64_t _nextOrder = 1;
    std::vector<TouchEvent> _events;
};

}  // namespace engine::input
