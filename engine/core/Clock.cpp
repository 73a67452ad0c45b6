/*
 * Measures real frame times; Pace counts from the start that NextFrameTime recorded, so work
 * already done shortens the wait.
 */
#include "engine/core/Clock.h"

#include <thread>

namespace engine {

float SteadyClock::NextFrameTime() {
    const Instant now = std::chrono::steady_clock::now();
    const float seconds = std::chrono::duration<float>(now - _last).count();
    _last = now;
    _frameStart = now;
    return seconds;
}

void SteadyClock::Pace(int targetFrameRate) {
    // Zero or a negative rate means unpaced, and avoids dividing by zero.
    if (targetFrameRate <= 0)
        return;
    const auto frame = std::chrono::duration<double>(1.0 / targetFrameRate);
    std::this_thread::sleep_until(_frameStart + std::chrono::duration_cast<std::chrono::nanoseconds>(frame));
}

}  // namespace engine
