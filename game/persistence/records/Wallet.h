#pragma once

#include "engine/core/Event.h"

namespace Quorvane::Data {

// An amount of money with a change event. The event comes before the new amount is stored, so a
// handler that reads Current still sees the old amount.
class Wallet {
public:
    // (old amount, new amount)
    engine::Event<int, int> ChangedEvent;

    int Current() const { return _currentValue; }
    // Raises the event and stores the amount, without any check.
    void SetCurrent(int value);

    // A negative value is refused with the console error "value" and changes nothing.
    void Set(int value);
    void Add(int value);
    // False, changing nothing, for a negative value or one above the amount.
    bool TrySpend(int value);
    bool IsEnough(int value) const;

private:
    static bool IsValidValue(int value);

    int _currentValue = 0;
};

}  // namespace Quorvane::Data
