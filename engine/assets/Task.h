#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace engine::assets {

template <class T>
class TaskCompletion;

// The outcome of work that finishes on a later frame: a value, or an error with an empty
// (value-initialised) value; a type without an empty value has none after an error, and reading it
// throws std::bad_optional_access. Completions run on the main thread in the order they were added, when
// the work finishes, or at once when it already has. Copies share one outcome.
//
//     Task<GameObject*> hud = assets.InstantiateAsync("UI/HUD", &canvas);
//     hud.OnCompleted([](const Task<GameObject*>& done) { ... done.Result() ... });
//     GameObject* made = co_await hud;  // in a routine: waits for it and takes the value
template <class T>
class Task {
public:
    using Completion = std::function<void(const Task&)>;

    static Task FromResult(T value) {
        TaskCompletion<T> completion;
        completion.SetResult(std::move(value));
        return completion.GetTask();
    }

    bool IsCompleted() const { return _state->completed; }
    bool IsFaulted() const { return _state->faulted; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !IsFaulted(); }
    const std::string& Error() const { return _state->error; }
    const T& Result() const { return _state->value.value(); }
    // Moves the value out, for values that cannot be copied (a Disposable).
    T TakeResult() const { return std::move(_state->value.value()); }

    void OnCompleted(Completion completion) const {
        if (IsCompleted())
            completion(*this);
        else
            _state->completions.push_back(std::move(completion));
    }

    // A task of `map(value)`; a failure passes its error on with an empty value.
    template <class F>
    auto Then(F map) const -> Task<std::invoke_result_t<F, const T&>> {
        using U = std::invoke_result_t<F, const T&>;
        TaskCompletion<U> next;
        OnCompleted([next, map = std::move(map)](const Task& done) mutable {
            if (done.IsFaulted())
                next.SetError(done.Error());
            else
                next.SetResult(map(done.Result()));
        });
        return next.GetTask();
    }

    // The same work: copies of one task.
    friend bool operator==(const Task& left, const Task& right) { return left._state == right._state; }

    // Awaited in a routine: the routine checks once per frame and resumes with the value (taken).
    struct Awaiter;
    Awaiter operator co_await() const;

private:
    friend class TaskCompletion<T>;
    struct State {
        std::optional<T> value;
        std::string error;
        bool completed = false;
        bool faulted = false;
        std::vector<Completion> completions;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

template <class T>
struct Task<T>::Awaiter {
    Task task;
    bool await_ready() const noexcept { return task.IsCompleted(); }
    void await_suspend(Routine::Handle routine) {
        WaitUntil([state = task._state] { return state->completed; }).await_suspend(routine);
    }
    T await_resume() const { return task.TakeResult(); }
};

template <class T>
typename Task<T>::Awaiter Task<T>::operator co_await() const {
    return Awaiter{*this};
}

// The side of a task that finishes it, once: later results and errors are ignored.
template <class T>
class TaskCompletion {
public:
    Task<T> GetTask() const { return _task; }
    bool IsCompleted() const { return _task.IsCompleted(); }

    void SetResult(T value) {
        if (IsCompleted())
            return;
        _task._state->value = std::move(value);
        Finish();
    }
    void SetError(std::string error) {
        if (IsCompleted())
            return;
        if constexpr (std::is_default_constructible_v<T>)
            _task._state->value.emplace();
        _task._state->error = std::move(error);
        _task._state->faulted = true;
        Finish();
    }

private:
    void Finish() {
        auto& state = *_task._state;
        state.completed = true;
        // Taken first: a completion may add another, which then runs at once.
        std::vector<typename Task<T>::Completion> completions = std::exchange(state.completions, {});
        for (auto& completion : completions)
            completion(_task);
    }

    Task<T> _task;
};

}  // namespace engine::assets
