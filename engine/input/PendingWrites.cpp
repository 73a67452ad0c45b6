/*
 * Turns queued control writes and touches into state writes and stores them in order. ApplyAll
 * asks each control or touchscreen for its plan and hands that to one StateBatch. The batch stamps
 * each control whose value changes with its number, which is how it notices a button about to
 * change again. ApplyNow takes the same path with a batch of its own and no callback.
 */
#include "engine/input/PendingWrites.h"

#include <utility>

#include "engine/input/Touchscreen.h"

namespace engine::input {
namespace {

// Shared by every batch so that marks left by an earlier batch never match a later one.
std::uint64_t lastBatch = 0;

}  // namespace

StateBatch::StateBatch(std::function<void()> betweenBatches)
    : _betweenBatches(std::move(betweenBatches)), _batch(++lastBatch) {}

bool StateBatch::ChangesAButtonAgain(const std::vector<StateWrite>& writes) const {
    for (const StateWrite& write : writes) {
        const StateControl& storage = *write.storage;
        // Writes that leave the value alone don't count: for a released button, down, down, up
        // calls back once, before the up.
        if (storage.Kind() == ControlKind::Button && !write.accumulate &&
            storage.ChangedInBatch() == _batch && storage.Read() != write.value)
            return true;
    }
    return false;
}

void StateBatch::Apply(const std::vector<StateWrite>& writes) {
    if (_betweenBatches && ChangesAButtonAgain(writes)) {
        _betweenBatches();
        // With a new number the old stamps no longer match, so each button may change once more
        // before the next callback.
        _batch = ++lastBatch;
    }
    for (const StateWrite& write : writes) {
        const glm::vec2 before = write.storage->Read();
        write.storage->Store(write.value, write.accumulate);
        if (write.storage->Read() != before)
            write.storage->MarkChangedInBatch(_batch);
    }
}

void PendingWrites::ApplyAll(const std::function<void()>& betweenBatches) {
    // Empties the queue first, so that a Push made during the callback goes into a fresh _items
    // and doesn't disturb this loop.
    const auto items = std::exchange(_items, {});
    StateBatch batch(betweenBatches);
    std::vector<StateWrite> writes;
    for (const auto& item : items) {
        writes.clear();
        if (const auto* write = std::get_if<QueuedWrite>(&item)) {
            write->control->PlanWrite(write->value, write->accumulate, writes);
            batch.Apply(writes);
        } else {
            const QueuedTouch& touch = std::get<QueuedTouch>(item);
            const auto plan = touch.screen->PlanTouch(touch);
            // A touch without a plan is skipped whole, with nothing stored or committed.
            if (!plan)
                continue;
            batch.Apply(plan->writes);
            touch.screen->CommitTouch(*plan);
        }
    }
}

void ApplyNow(InputControl& control, glm::vec2 value, bool accumulate) {
    std::vector<StateWrite> writes;
    control.PlanWrite(value, accumulate, writes);
    StateBatch().Apply(writes);
}

}  // namespace engine::input
