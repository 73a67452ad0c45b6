#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/RenderPipelineSettings.h"

namespace Quorvane::Settings {

// The adaptive render scale that holds a level between 45 and 55 frames per second. While it runs,
// a routine on its host measures the mean of the per-frame rates over each half second of scaled
// time and moves the render pipeline's render scale one step of 0.02 down (below 45) or up (above
// 55), within 0.45 to 1; Stop puts back the scale it found when it started.
//
// Mended against the Part as written: a Start while the routine runs stops it first (so one routine
// runs, and the scale put back is still the one found before the first Start); a frame of scaled
// time 0 (the game is paused) is left out of the interval instead of adding 0/0 to it.
class DynamicDPI {
public:
    explicit DynamicDPI(engine::Component& context) : _context(&context) {}
    DynamicDPI(engine::Component& context, float minFps, float maxFps)
        : _context(&context), _minFps(minFps), _maxFps(maxFps) {}
    ~DynamicDPI();

    DynamicDPI(const DynamicDPI&) = delete;
    DynamicDPI& operator=(const DynamicDPI&) = delete;

    void Start();
    void Stop();

    // Whether its routine runs (tests and the game flow's checks).
    bool IsRunning() const { return _countdown.IsRunning(); }
    // The average rate of the last finished interval, and the render scale recorded at its end.
    float CurrentFPS() const { return _currentFPS; }
    float CurrentRenderScale() const { return _currentRenderScale; }
    float DefaultRenderScale() const { return _defaultRenderScale; }

    static constexpr float kUpdateInterval = 0.5f;

private:
    engine::Routine Countdown();
    void CheckFps();
    void UpdateDPI();

    engine::Handle<engine::Component> _context;
    float _minFps = 45.0f;
    float _maxFps = 55.0f;
    float _minDPI = 0.45f;
    float _maxDPI = 1.0f;
    float _dampen = 0.02f;
    float _defaultRenderScale = 0.0f;
    float _currentRenderScale = 1.0f;
    float _updateInterval = kUpdateInterval;
    float _framesAccumulated = 0.0f;
    int _framesDrawnInTheInterval = 0;
    float _timeLeft = 0.0f;
    float _currentFPS = 0.0f;
    engine::RoutineHandle _countdown;
    engine::render::RenderPipelineSettings* _urp = nullptr;
};

}  // namespace Quorvane::Settings
