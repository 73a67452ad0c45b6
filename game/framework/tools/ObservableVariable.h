#pragma once

#include <utility>

#include "engine/core/Event.h"

namespace Quorvane::Tools {

// A value that announces every write, also one that leaves it unchanged, and keeps the one before.
template <class T>
class ObservableVariable {
public:
    ObservableVariable() = default;
    explicit ObservableVariable(T defaultValue) : _value(std::move(defaultValue)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) {
        _oldValue = std::exchange(_value, std::move(value));
        ChangedEvent.Raise();
    }
    const T& OldValue() const { return _oldValue; }

    engine::Event<> ChangedEvent;

private:
    T _value{};
    T _oldValue{};
};

}  // namespace Quorvane::Tools
