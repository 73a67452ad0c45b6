/*
 * Counts a duration down on a component's routine, raising an event per frame and another at the
 * end. A positive length given to the constructor starts it at once; otherwise nothing runs until
 * StartTimer.
 */
#include "game/framework/tools/Timer.h"

#include "engine/core/Engine.h"

namespace Quorvane::Tools {

Timer::Timer(engine::Component& context, float seconds) : _context(&context) {
    if (seconds <= 0.0f)
        return;
    _time = _remainingTime = seconds;
    StartTimer();
}

void Timer::StartTimer() {
    if (engine::Component* context = _context.Get())
        _countdown = context->StartCoroutine(Countdown());
}

void Timer::StopTimer() {
    if (engine::Component* context = _context.Get())
        context->StopCoroutine(_countdown);
}

engine::Routine Timer::Countdown() {
    while (_remainingTime >= 0.0f) {
        _remainingTime -= engine::Engine::Current().Time().DeltaTime();
        // One second at 0.4 s frames reports about 0.6, 0.2 and -0.2.
        HasBeenUpdatedEvent.Raise(_remainingTime / _time);
        co_await engine::NextFrame();
    }
    TimeIsOverEvent.Raise();
}

}  // namespace Quorvane::Tools
