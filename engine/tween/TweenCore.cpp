/*
 * Runs a tween's clock through its phases: waiting out the delay, running its loops, then done.
 * Advance turns elapsed time into a loop number and a position within that loop, ApplyAt turns
 * those into eased progress, and the subclass writes the value. Callbacks run after the write and
 * may end the tween, so the phase is checked again after them.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine::tween::detail {
namespace {
// Time left below this counts as none: frame times summed in floats rarely land exactly.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Zero counts as one run; any negative count is endless.
void TweenCore::SetLoops(int count, LoopType type) {
    _loops = count == 0 ? 1 : count;
    _loopType = type;
}

void TweenCore::Advance(float seconds) {
    if (_phase == Phase::Done)
        return;
    // Checked before the pause, so a paused tween also ends when its target or owner goes.
    if (Lost()) {
        Drop();
        return;
    }
    if (_paused)
        return;

    double left = seconds;
    if (_phase == Phase::Waiting) {
        _waited += seconds;
        if (_waited + kTimeEpsilon < _delay)
            return;
        // Time beyond the delay is not lost: with a delay of 0.5 and 0.6 waited, the first step
        // already moves by 0.1.
        left = std::max(0.0, _waited - _delay);
        Start();
    } else if (seconds <= 0.0f && _duration > kTimeEpsilon) {
        return;  // its clock stands still, so nothing changes
    }

    // Without a length there is nothing to divide by, so it goes straight to the end of the last
    // loop; an endless one stays running.
    if (_duration <= kTimeEpsilon) {
        if (!Infinite())
            _loop = _loops - 1;
        ApplyAt(1.0, _loop);
        RunUpdateCallback();
        if (!Infinite() && _phase != Phase::Done)
            Finish();
        return;
    }

    _elapsed += left;
    // A long step can pass several loops: at duration 1, an elapsed 2.3 adds 2 loops and leaves
    // 0.3.
    const auto passed = static_cast<std::int64_t>(std::floor((_elapsed + kTimeEpsilon) / _duration));
    if (passed > 0) {
        if (!Infinite() && _loop + passed >= _loops) {
            _loop = _loops - 1;
            ApplyAt(1.0, _loop);
            RunUpdateCallback();
            if (_phase != Phase::Done)
                Finish();
            return;
        }
        _loop += passed;
        _elapsed = std::max(0.0, _elapsed - static_cast<double>(passed) * _duration);
    }
    ApplyAt(_elapsed / _duration, _loop);
    RunUpdateCallback();
}

void TweenCore::Kill(bool complete) {
    if (_phase == Phase::Done)
        return;
    if (!complete || Lost()) {
        Drop();
        return;
    }
    // The start value must be read before the end can be applied.
    if (_phase == Phase::Waiting)
        Start();
    // An endless tween completes at the end of its current loop.
    if (!Infinite())
        _loop = _loops - 1;
    ApplyAt(1.0, _loop);
    Finish();
}

void TweenCore::Start() {
    // Comes before Distance, which may depend on the start value read here.
    Begin();
    _duration = _durationOrSpeed;
    if (_speedBased)
        _duration = _durationOrSpeed > 0.0f ? Distance() / _durationOrSpeed : 0.0;
    _phase = Phase::Running;
}

void TweenCore::ApplyAt(double elapsed, std::int64_t loop) {
    if (!Writable())
        return;
    // Loops count from 0, so the odd ones run back; a Yoyo of two loops ends at its start.
    const bool backwards = _loopType == LoopType::Yoyo && loop % 2 == 1;
    float progress = Evaluate(_ease, static_cast<float>(backwards ? 1.0 - elapsed : elapsed));
    // In loop 2, an eased 0.25 becomes 2.25.
    if (_loopType == LoopType::Incremental)
        progress += static_cast<float>(loop);
    Apply(progress);
}

void TweenCore::RunUpdateCallback() {
    if (!_onUpdate || !Active())
        return;
    // Moved out while it runs: it may replace itself, or kill or complete this tween.
    std::function<void()> callback = std::move(_onUpdate);
    // A moved-from function may still hold something, so it is emptied to make a replacement
    // recognisable.
    _onUpdate = nullptr;
    callback();
    if (!_onUpdate && _phase != Phase::Done)
        _onUpdate = std::move(callback);
}

void TweenCore::Finish() {
    // Done before the callback runs, so the callback sees an ended tween and may start new ones.
    _phase = Phase::Done;
    _onUpdate = nullptr;
    std::function<void()> callback = std::move(_onComplete);
    _onComplete = nullptr;
    if (callback && !Lost())
        callback();
}

// Releases the callbacks unrun, along with whatever they captured.
void TweenCore::Drop() {
    _phase = Phase::Done;
    _onUpdate = nullptr;
    _onComplete = nullptr;
}

}  // namespace engine::tween::detail
