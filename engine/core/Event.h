#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace engine {

// A multicast event. Handlers run in subscription order. During a raise, handlers added are not
// called until the next raise and handlers removed are not called any more; the deque keeps the
// running handler in place while others are added.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Subscribe(Handler handler) {
        const Token token = _nextToken++;
        _slots.push_back(Slot{token, std::move(handler), true});
        return token;
    }

    void Unsubscribe(Token token) {
        for (Slot& slot : _slots) {
            if (slot.token == token && slot.live) {
                slot.live = false;
                ++_dead;
                break;
            }
        }
        Compact();
    }

    void Raise(Args... args) {
        // The guard keeps the event usable when a handler throws.
        RaiseGuard guard(*this);
        const std::size_t count = _slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_slots[i].live)
                _slots[i].handler(args...);
        }
    }

    bool HasListeners() const { return _slots.size() > _dead; }
    void Clear() {
        for (Slot& slot : _slots)
            slot.live = false;
        _dead = _slots.size();
        Compact();
    }

private:
    struct Slot {
        Token token;
        Handler handler;
        bool live;
    };

    struct RaiseGuard {
        explicit RaiseGuard(Event& event) : event(event) { ++event._raising; }
        ~RaiseGuard() {
            --event._raising;
            event.Compact();
        }
        Event& event;
    };

    void Compact() {
        if (_raising > 0 || _dead == 0)
            return;
        std::erase_if(_slots, [](const Slot& slot) { return !slot.live; });
        _dead = 0;
    }

    std::deque<Slot> _slots;
    std::size_t _dead = 0;
    int _raising = 0;
    Token _nextToken = 1;
};

}  // namespace engine
