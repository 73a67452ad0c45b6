#pragma once

#include <functional>
#include <utility>

namespace Quorvane::Tools::Disposable {

// A value paired with the action that releases it. The action runs once: at the first Dispose, or
// when the instance goes out of scope without one, so nothing borrowed is left unreleased.
// Move-only: the one release goes with the move.
template <class T>
class Disposable {
public:
    using Release = std::function<void(const T&)>;

    // A release action that does nothing.
    inline static const Release EmptyDelegate = [](const T&) {};

    static Disposable Borrow(T value, Release release) {
        return Disposable(std::move(value), std::move(release));
    }
    static Disposable FakeBorrow(T value) { return Disposable(std::move(value), EmptyDelegate); }

    Disposable(Disposable&& other) noexcept
        : _dispose(std::move(other._dispose)),
          _isDisposed(std::exchange(other._isDisposed, true)),
          _value(std::move(other._value)) {}
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) {
            Dispose();
            _dispose = std::move(other._dispose);
            _isDisposed = std::exchange(other._isDisposed, true);
            _value = std::move(other._value);
        }
        return *this;
    }
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() { Dispose(); }

    const T& Value() const { return _value; }

    void Dispose() {
        if (_isDisposed)
            return;
        // Set first: a release action that disposes this again does nothing the second time.
        _isDisposed = true;
        if (_dispose)
            _dispose(_value);
    }

private:
    Disposable(T value, Release release) : _dispose(std::move(release)), _value(std::move(value)) {}

    Release _dispose;
    bool _isDisposed = false;
    T _value;
};

}  // namespace Quorvane::Tools::Disposable
