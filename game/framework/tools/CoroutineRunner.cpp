/*
 * Starts two endless loops, one per tick event; each waits before raising, so the first ticks come
 * after a full period.
 */
#include "game/framework/tools/CoroutineRunner.h"

namespace Quorvane::Tools {

void CoroutineRunner::OnStart() {
    StartCoroutine(Tick(1.0f, OnSecondTicked));
    StartCoroutine(Tick(60.0f, OnMinuteTicked));
}

engine::Routine CoroutineRunner::Tick(float seconds, engine::Event<>& tick) {
    while (true) {
        co_await engine::WaitForSeconds(seconds);
        if (tick.HasListeners())
            tick.Raise();
    }
}

}  // namespace Quorvane::Tools
