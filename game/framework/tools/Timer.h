#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Quorvane::Tools {

// A countdown on a host's routine that reports its remaining fraction every frame.
class Timer {
public:
    engine::Event<float> HasBeenUpdatedEvent;
    engine::Event<> TimeIsOverEvent;

    Timer(engine::Component& context, float seconds);
    // The countdown reads this timer, so it must not outlive it.
    ~Timer() { StopTimer(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void StartTimer();
    void Set(float seconds) { _time = _remainingTime = seconds; }
    void StopTimer();

private:
    engine::Routine Countdown();

    float _time = 0.0f;
    float _remainingTime = 0.0f;
    engine::RoutineHandle _countdown;
    engine::Handle<engine::Component> _context;
};

}  // namespace Quorvane::Tools
