#pragma once

#include <chrono>

namespace engine {

// Where the frame loop gets its frame times. Tests and headless runs step exact times.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds of real time since the previous call (the first call gives the first frame's time).
    virtual float NextFrameTime() = 0;
    // Waits out the rest of the frame when a frame rate is targeted; the fixed clock never waits.
    virtual void Pace(int /*targetFrameRate*/) {}
};

// Every frame takes the same time, without waiting for the wall clock.
class FixedClock final : public Clock {
public:
    explicit FixedClock(float frameTime) : _frameTime(frameTime) {}
    float NextFrameTime() override { return _frameTime; }

private:
    float _frameTime;
};

// Real time, with the frame paced to the target frame rate.
class SteadyClock final : public Clock {
public:
    float NextFrameTime() override;
    void Pace(int targetFrameRate) override;

private:
    using Instant = std::chrono::steady_clock::time_point;
    Instant _last = std::chrono::steady_clock::now();
    Instant _frameStart = _last;
};

}  // namespace engine
