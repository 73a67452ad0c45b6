#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineState;

// What a suspended routine waits for. A wait counts only the frames after the one it began in.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, Until, Routine };
    Kind kind = Kind::Frame;
    float length = 0.0f;
    float sum = 0.0f;
    std::function<bool()> condition;
    std::weak_ptr<RoutineState> routine;
    std::int64_t beganFrame = 0;
};

// A routine: a coroutine hosted by a component and resumed by the engine once per frame, or when
// the wait it awaits is over.
//
//     Routine Blink(Light& light) {
//         while (true) {
//             light.Toggle();
//             co_await WaitForSeconds(0.5f);
//         }
//     }
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Starting the routine hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a routine starts it on the same host (nested) and resumes when it has ended.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    Handle _handle;
};

// The caller's view of a started routine; empty once the routine has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}
    bool IsRunning() const;
    const std::weak_ptr<RoutineState>& State() const { return _state; }

    struct Awaiter;
    Awaiter operator co_await() const;

private:
    std::weak_ptr<RoutineState> _state;
};

struct RoutineState {
    Routine::Handle coroutine;
    Component* host = nullptr;
    std::weak_ptr<const void> hostAlive;
    RoutineScheduler* scheduler = nullptr;
    Wait wait;
    std::shared_ptr<RoutineState> nested;  // a routine awaited with co_await, stopped with this one
    bool running = false;
    bool finished = false;
    bool stopRequested = false;

    ~RoutineState();
};

// Records the wait in the running routine's state and suspends it.
class WaitAwaiter {
public:
    explicit WaitAwaiter(Wait wait, bool ready = false) : _wait(std::move(wait)), _ready(ready) {}
    bool await_ready() const noexcept { return _ready; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}

private:
    Wait _wait;
    bool _ready;
};

// Resume in the next frame.
WaitAwaiter NextFrame();
// Sum scaled frame time until it reaches the length; stands still at time scale 0.
WaitAwaiter WaitForSeconds(float seconds);
// Sum unscaled frame time until it reaches the length.
WaitAwaiter WaitForSecondsRealtime(float seconds);
// Test the condition once per frame, from the next frame on.
WaitAwaiter WaitUntil(std::function<bool()> condition);
WaitAwaiter WaitWhile(std::function<bool()> condition);

struct Routine::Awaiter {
    Routine routine;
    bool await_ready() const noexcept { return false; }
    // Starts the nested routine; does not suspend when it ended in its first step.
    bool await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

struct RoutineHandle::Awaiter {
    std::weak_ptr<RoutineState> state;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

}  // namespace engine
