/*
 * Timers that keep a time and a running flag, which Tick moves down or up only while the flag is
 * set. Pause and Stop just clear the flag, so Resume goes on from the kept time, while Start
 * begins again from InitialTime.
 */
#pragma once

#include "engine/core/Event.h"

namespace Quorvane::Tools {

// A timer its owner advances with Tick. Only Start (from stopped) and Finish or run-out raise events.
class GamePlayTimer {
public:
    float InitialTime = 0.0f;
    engine::Event<> OnTimerStarted;
    engine::Event<> OnTimerFinished;

    explicit GamePlayTimer(float value) : InitialTime(value) {}
    virtual ~GamePlayTimer() = default;

    float Time() const { return _time; }
    bool IsRunning() const { return _isRunning; }
    float Progress() const { return _time / InitialTime; }

    void Start() {
        // Set even while running, so a second Start restarts the time without a second event.
        _time = InitialTime;
        if (_isRunning)
            return;
        _isRunning = true;
        OnTimerStarted.Raise();
    }
    void Stop() { _isRunning = false; }
    void Pause() { _isRunning = false; }
    void Resume() { _isRunning = true; }
    void Finish() {
        if (!_isRunning)
            return;
        _isRunning = false;
        OnTimerFinished.Raise();
    }

    virtual void Tick(float deltaTime) = 0;

protected:
    float _time = 0.0f;
    bool _isRunning = false;
};

// Counts down; finishes on the first Tick after Time has reached zero.
class CountdownTimer final : public GamePlayTimer {
public:
    explicit CountdownTimer(float value) : GamePlayTimer(value) {}

    void Tick(float deltaTime) override {
        if (!_isRunning)
            return;
        // The tick that crosses zero only subtracts: from 1.0 with steps of 0.6, Time goes to 0.4,
        // then -0.2, and the third Tick raises the event. IsFinished is already true after the
        // second.
        if (_time > 0.0f) {
            _time -= deltaTime;
            return;
        }
        // Cleared before raising, so a listener can call Start again and the timer stays running.
        _isRunning = false;
        OnTimerFinished.Raise();
    }
    bool IsFinished() const { return _time <= 0.0f; }
    void Reset() { _time = InitialTime; }
    void Reset(float newTime) {
        InitialTime = newTime;
        _time = newTime;
    }
};

// Counts up while running.
class StopwatchTimer final : public GamePlayTimer {
public:
    StopwatchTimer() : GamePlayTimer(0.0f) {}

    void Tick(float deltaTime) override {
        if (_isRunning)
            _time += deltaTime;
    }
    void Reset() { _time = 0.0f; }
    float GetTime() const { return _time; }
};

}  // namespace Quorvane::Tools
