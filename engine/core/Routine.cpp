/*
 * Starts coroutines, suspends them on waits and resumes them from the frame loop. Launch moves a
 * coroutine frame into a shared RoutineState and runs its first step at once; an awaiter then
 * records a Wait in that state, and Tick resumes the routine when the wait is over. The
 * scheduler's list owns the states, while a RoutineHandle just watches one. Finish marks a state
 * as ended, and its removal from the list destroys the coroutine frame.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing lets the catch clauses tell the error's type. The exception ends here, so it
        // does not break the Tick that resumed the routine.
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("routine stopped by an error: ") + error.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown error");
    }
    if (state)
        state->stopRequested = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle)
            _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle)
        _handle.destroy();
}

Routine::Awaiter Routine::operator co_await() && {
    return Awaiter{std::move(*this)};
}

bool Routine::Awaiter::await_suspend(Routine::Handle handle) {
    RoutineState& parent = *handle.promise().state;
    // The nested routine's first step runs inside this call. If it ends there, or cannot start,
    // returning false lets the parent continue without losing a frame.
    auto nested = parent.scheduler->StartNested(parent, std::move(routine));
    if (!nested || nested->finished)
        return false;
    parent.wait = Wait{};
    parent.wait.kind = Wait::Kind::Routine;
    parent.wait.routine = nested;
    parent.wait.beganFrame = parent.scheduler->FrameCount();
    // Shared ownership lets Finish stop the nested routine together with its parent.
    parent.nested = std::move(nested);
    return true;
}

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->finished;
}

RoutineHandle::Awaiter RoutineHandle::operator co_await() const {
    return Awaiter{_state};
}

bool RoutineHandle::Awaiter::await_ready() const noexcept {
    const auto routine = state.lock();
    return !routine || routine->finished;
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle handle) {
    RoutineState& waiting = *handle.promise().state;
    waiting.wait = Wait{};
    waiting.wait.kind = Wait::Kind::Routine;
    // Just a weak link: stopping the waiting routine leaves the awaited one running, unlike a
    // nested routine.
    waiting.wait.routine = state;
    waiting.wait.beganFrame = waiting.scheduler->FrameCount();
}

RoutineState::~RoutineState() {
    if (coroutine)
        coroutine.destroy();
}

void WaitAwaiter::await_suspend(Routine::Handle handle) {
    RoutineState& state = *handle.promise().state;
    _wait.beganFrame = state.scheduler->FrameCount();
    state.wait = std::move(_wait);
}

WaitAwaiter NextFrame() {
    return WaitAwaiter(Wait{});
}

WaitAwaiter WaitForSeconds(float seconds) {
    Wait wait;
    wait.kind = Wait::Kind::Seconds;
    wait.length = seconds;
    // A length of zero or less is ready at once, so the routine goes on without suspending.
    return WaitAwaiter(std::move(wait), seconds <= 0.0f);
}

WaitAwaiter WaitForSecondsRealtime(float seconds) {
    Wait wait;
    wait.kind = Wait::Kind::RealSeconds;
    wait.length = seconds;
    return WaitAwaiter(std::move(wait), seconds <= 0.0f);
}

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    Wait wait;
    wait.kind = Wait::Kind::Until;
    wait.condition = std::move(condition);
    return WaitAwaiter(std::move(wait));
}

WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

RoutineScheduler::~RoutineScheduler() {
    // Marked before the list is freed, so handles read by the destructors of coroutine locals
    // report the routines as ended.
    for (const auto& state : _routines)
        state->finished = true;
}

std::shared_ptr<RoutineState> RoutineScheduler::Launch(Component& host, Routine routine) {
    if (!host.GetGameObject().ActiveInHierarchy()) {
        Log::Warning("a routine cannot start on '" + host.GetGameObject().Name() +
                     "': the object is inactive");
        return nullptr;
    }
    // Ownership passes from the Routine to the state here. On the inactive path above, the Routine
    // still owns the frame and destroys it unstarted.
    Routine::Handle coroutine = routine.Release();
    if (!coroutine)
        return nullptr;
    auto state = std::make_shared<RoutineState>();
    state->coroutine = coroutine;
    state->host = &host;
    state->hostAlive = host.Watch();
    state->scheduler = this;
    coroutine.promise().state = state.get();
    // Listed before its first step, so a StopAll called from within that step finds it.
    _routines.push_back(state);
    Resume(*state);
    return state;
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    return RoutineHandle(Launch(host, std::move(routine)));
}

std::shared_ptr<RoutineState> RoutineScheduler::StartNested(RoutineState& parent, Routine routine) {
    if (parent.hostAlive.expired())
        return nullptr;
    return Launch(*parent.host, std::move(routine));
}

void RoutineScheduler::Resume(RoutineState& state) {
    // While this flag is set the state is not erased, because a coroutine frame must not be
    // destroyed while it executes. Stop then leaves a request, which is honoured below after the
    // routine suspends.
    state.running = true;
    state.coroutine.resume();
    state.running = false;
    if (state.coroutine.done() || state.stopRequested)
        Finish(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.finished)
        return;
    state.finished = true;
    if (state.nested) {
        Finish(*state.nested);
        state.nested.reset();
    }
    // Tick walks the list by index, so removal waits until it is done. Callers keep their own
    // shared_ptr, since this erase may drop the list's.
    if (!_ticking) {
        std::erase_if(_routines, [](const auto& routine) { return routine->finished && !routine->running; });
    }
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
    const auto state = routine.State().lock();
    if (!state || state->finished)
        return;
    if (state->running) {
        state->stopRequested = true;  // it ends when it next suspends
    } else {
        Finish(*state);
    }
}

void RoutineScheduler::StopAll(const Component& host) {
    // Collected first, because Stop can erase from _routines and would invalidate a loop over it.
    std::vector<std::shared_ptr<RoutineState>> hosted;
    for (const auto& state : _routines) {
        if (state->host == &host && !state->finished)
            hosted.push_back(state);
    }
    for (const auto& state : hosted)
        Stop(RoutineHandle(state));
}

bool RoutineScheduler::WaitIsOver(Wait& wait) const {
    switch (wait.kind) {
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::Seconds:
            // Adds the current frame's time, so a wait may be tested at most once a frame. A 0.5
            // second wait with 0.2 second frames ends on the third, and the extra 0.1 is not
            // carried over.
            wait.sum += _time.DeltaTime();
            return wait.sum >= wait.length;
        case Wait::Kind::RealSeconds:
            wait.sum += _time.UnscaledDeltaTime();
            return wait.sum >= wait.length;
        case Wait::Kind::Until:
            return wait.condition();
        case Wait::Kind::Routine: {
            const auto routine = wait.routine.lock();
            return !routine || routine->finished;
        }
    }
    return true;
}

bool RoutineScheduler::ResumeIfOver(RoutineState& state, std::int64_t frame) {
    if (state.finished)
        return false;
    // Checked before the wait, so neither the condition nor the body runs after its host is gone.
    if (state.hostAlive.expired()) {
        Finish(state);
        return false;
    }
    // Waits count only the frames after the one they began in.
    if (state.wait.beganFrame >= frame)
        return false;
    // The condition is user code and may stop this very routine, so finished is read again after
    // it.
    if (!WaitIsOver(state.wait) || state.finished)
        return false;
    // Released before resuming, because the next step may store a new nested routine here.
    state.nested.reset();
    Resume(state);
    return true;
}

void RoutineScheduler::Tick() {
    ++_ticking;
    const std::int64_t frame = _time.FrameCount();
    // Routines started during the pass lie beyond this count. They have already run their first
    // step in Launch.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copy keeps the state alive and stays valid if a new routine makes the vector
        // reallocate.
        const std::shared_ptr<RoutineState> state = _routines[i];
        ResumeIfOver(*state, frame);
    }
    // A routine that waits for another resumes in the frame the other ends, also when it came
    // first in the pass above. Each routine resumes at most once a frame, so this ends.
    for (bool resumed = true; resumed;) {
        resumed = false;
        for (std::size_t i = 0; i < count; ++i) {
            const std::shared_ptr<RoutineState> state = _routines[i];
            // Other kinds are skipped, or their time would be added and their conditions tested
            // twice in a frame. If A at index 0 awaits B at index 1 and B ends in the first pass,
            // A resumes here.
            if (state->wait.kind == Wait::Kind::Routine)
                resumed |= ResumeIfOver(*state, frame);
        }
    }
    --_ticking;
    std::erase_if(_routines, [](const auto& routine) { return routine->finished && !routine->running; });
}

}  // namespace engine
