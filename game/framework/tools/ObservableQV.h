#pragma once

#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/core/Event.h"

namespace Quorvane::Tools {

// A value that announces its changes; writing the value it already holds announces nothing.
template <class T>
class ObservableQV {
public:
    engine::Event<> ValueChanged;
    engine::Event<const T&> ValueChangedTo;
    engine::Event<const T&, const T&> ValueChangedFromTo;

    const T& Value() const { return _value; }
    void SetValue(T value) { Set(std::move(value)); }

    // Raises ValueChanged, then ValueChangedTo, then ValueChangedFromTo, when the value differs.
    void Set(T value) {
        if (Same(value, _value))
            return;
        const T old = std::exchange(_value, value);
        // Copies, not _value: a handler may set the value again while the others still wait.
        ValueChanged.Raise();
        ValueChangedTo.Raise(value);
        ValueChangedFromTo.Raise(old, value);
    }

private:
    // operator==, except that NaN equals NaN: setting NaN again is no change.
    static bool Same(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }

    T _value{};
};

}  // namespace Quorvane::Tools
