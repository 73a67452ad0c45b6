#pragma once

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputControl.h"
#include "engine/input/TouchPhase.h"

namespace engine::input {

class Touchscreen;

struct QueuedWrite {
    InputControl* control;
    glm::vec2 value;
    bool accumulate;
};

struct QueuedTouch {
    Touchscreen* screen;
    int touchId;
    TouchPhase phase;
    glm::vec2 position;
};

// Applies state writes in order. When a button would change a second time within one batch (pressed
// and released between two input updates), `betweenBatches` runs first, so that the actions see the
// short press instead of losing it.
class StateBatch {
public:
    explicit StateBatch(std::function<void()> betweenBatches = {});

    void Apply(const std::vector<StateWrite>& writes);

private:
    bool ChangesAButtonAgain(const std::vector<StateWrite>& writes) const;

    std::function<void()> _betweenBatches;
    std::uint64_t _batch;
};

// Device writes made between two input updates; the update applies them in the order they came.
class PendingWrites {
public:
    void Push(const QueuedWrite& write) { _items.emplace_back(write); }
    void Push(const QueuedTouch& touch) { _items.emplace_back(touch); }
    bool IsEmpty() const { return _items.empty(); }

    // Writes made while applying (by a handler in `betweenBatches`) wait for the next update.
    void ApplyAll(const std::function<void()>& betweenBatches);

private:
    std::vector<std::variant<QueuedWrite, QueuedTouch>> _items;
};

// Applies one write at once, outside any update.
void ApplyNow(InputControl& control, glm::vec2 value, bool accumulate);

}  // namespace engine::input
