#include "game/framework/settings/DynamicDPI.h"

#include "engine/core/Engine.h"

namespace Quorvane::Settings {

DynamicDPI::~DynamicDPI() {
    // The routine refers to this object; it must not outlive it.
    if (!_countdown.IsRunning())
        return;
    if (engine::Component* context = _context.Get())
        context->StopCoroutine(_countdown);
}

void DynamicDPI::Start() {
    // One routine at a time: a second Start is a restart, so the scale that Stop puts back stays the
    // one found before the scale was first changed.
    if (_countdown.IsRunning())
        Stop();
    engine::Component* context = _context.Get();
    _urp = context ? context->GetEngine().Service<engine::render::RenderPipelineSettings>() : nullptr;
    if (!_urp)
        return;
    _defaultRenderScale = _urp->RenderScale();
    _timeLeft = _updateInterval;
    _countdown = context->StartCoroutine(Countdown());
}

void DynamicDPI::Stop() {
    if (_countdown.IsRunning()) {
        if (engine::Component* context = _context.Get())
            context->StopCoroutine(_countdown);
    }
    _countdown = {};
    if (_urp)
        _urp->SetRenderScale(_defaultRenderScale);
}

engine::Routine DynamicDPI::Countdown() {
    while (true) {
        CheckFps();
        co_await engine::NextFrame();
    }
}

void DynamicDPI::CheckFps() {
    const engine::FrameTime& time = _context->GetEngine().Time();
    const float frameTime = time.DeltaTime();
    // A paused frame has no rate (0 / 0) and moves no time: it is not part of the interval.
    if (!(frameTime > 0.0f))
        return;
    ++_framesDrawnInTheInterval;
    _framesAccumulated += time.TimeScale() / frameTime;
    _timeLeft -= frameTime;
    if (_timeLeft <= 0.0f) {
        _timeLeft = _updateInterval;
        _currentFPS = _framesAccumulated / static_cast<float>(_framesDrawnInTheInterval);
        _framesAccumulated = 0.0f;
        _framesDrawnInTheInterval = 0;
        UpdateDPI();
    }
}

void DynamicDPI::UpdateDPI() {
    if (_currentFPS > _maxFps) {
        if (_currentRenderScale + _dampen <= _maxDPI)
            _urp->SetRenderScale(_urp->RenderScale() + _dampen);
    } else if (_currentFPS < _minFps) {
        if (_currentRenderScale - _dampen >= _minDPI)
            _urp->SetRenderScale(_urp->RenderScale() - _dampen);
    }
    _currentRenderScale = _urp->RenderScale();
}

}  // namespace Quorvane::Settings
