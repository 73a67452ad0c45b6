/*
 * Guards an amount of money: the checked operations refuse negative values, then pass through
 * SetCurrent, which announces the change before storing it.
 */
#include "game/persistence/records/Wallet.h"

#include "engine/core/Log.h"

namespace Quorvane::Data {

void Wallet::SetCurrent(int value) {
    // Raised even when both amounts are equal, as after Add(0).
    ChangedEvent.Raise(_currentValue, value);
    _currentValue = value;
}

void Wallet::Set(int value) {
    if (IsValidValue(value))
        SetCurrent(value);
}

void Wallet::Add(int value) {
    // The sum wraps past the largest amount, as it always has, rather than being undefined.
    if (IsValidValue(value))
        SetCurrent(static_cast<int>(static_cast<unsigned>(_currentValue) + static_cast<unsigned>(value)));
}

// With 10 held, spending 10 succeeds and leaves 0, while 11 returns false without logging.
bool Wallet::TrySpend(int value) {
    if (!IsValidValue(value) || _currentValue < value)
        return false;
    SetCurrent(_currentValue - value);
    return true;
}

// A negative value logs an error here too, although this is just a query.
bool Wallet::IsEnough(int value) const {
    return IsValidValue(value) && _currentValue >= value;
}

bool Wallet::IsValidValue(int value) {
    if (value >= 0)
        return true;
    engine::Log::Error("value");
    return false;
}

}  // namespace Quorvane::Data
