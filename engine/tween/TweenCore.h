#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType : std::uint8_t {
    Restart,      // every loop runs from the start to the end again
    Yoyo,         // every other loop runs back from the end to the start
    Incremental,  // every loop starts where the last one ended
};

enum class TimeMode : std::uint8_t {
    Game,  // scaled frame time: stands still while the time scale is 0
    Real,  // unscaled frame time: runs on while the game is paused
};

using StartValue = std::variant<float, glm::vec2, glm::vec3, glm::vec4, glm::quat>;

namespace detail {

// A weak tie to an object: a tween bound to it dies with it, untouched.
class Binding {
public:
    Binding() = default;
    explicit Binding(const Object& object) : _object(&object), _alive(object.Watch()) {}

    bool Lost() const { return _object && _alive.expired(); }
    bool Is(const Object& object) const { return _object == &object && !_alive.expired(); }

private:
    const Object* _object = nullptr;
    std::weak_ptr<const void> _alive;
};

// The timing of a tween: delay, duration or speed, loops, easing, callbacks and its bindings. What
// it moves is up to the subclass, which reads its start value in Begin and writes values in Apply.
class TweenCore {
public:
    TweenCore(float durationOrSpeed, std::int64_t createdFrame)
        : _durationOrSpeed(durationOrSpeed < 0.0f ? 0.0f : durationOrSpeed), _createdFrame(createdFrame) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings. Delay, speed basis and time mode count only before the tween first moves.
    void SetDelay(float seconds) { _delay = seconds < 0.0f ? 0.0f : seconds; }
    void SetEase(Ease ease) { _ease = ease; }
    void SetLoops(int count, LoopType type);
    void SetSpeedBased(bool speedBased) { _speedBased = speedBased; }
    void SetTimeMode(TimeMode mode) { _timeMode = mode; }
    void SetTarget(const Object& target) { _target = Binding(target); }
    void SetOwner(const Object& owner) { _owner = Binding(owner); }
    void SetOnUpdate(std::function<void()> callback) { _onUpdate = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
    void SetPaused(bool paused) { _paused = paused; }
    // Starts at `start` instead of the target's current value, and shows it at once. False when the
    // value does not fit what the tween moves.
    virtual bool SetStart(const StartValue& /*start*/) { return false; }

    TimeMode GetTimeMode() const { return _timeMode; }
    std::int64_t CreatedFrame() const { return _createdFrame; }
    bool Active() const { return _phase != Phase::Done && !Lost(); }
    bool Paused() const { return _paused; }
    // Its target or owner is gone.
    bool Lost() const { return _target.Lost() || _owner.Lost(); }
    bool BelongsTo(const Object& object) const { return _target.Is(object) || _owner.Is(object); }

    // Moves the tween on by `seconds` of its own clock.
    void Advance(float seconds);
    // Ends the tween now; with `complete`, at its final value and with its completion callback.
    void Kill(bool complete);

protected:
    // Reads the start value, once, when the delay is over (unless a start was given).
    virtual void Begin() {}
    // How far a speed-based tween goes; its duration is this over its speed.
    virtual float Distance() const { return 0.0f; }
    // Writes the value at eased progress `progress` (beyond 1 in incremental loops).
    virtual void Apply(float progress) = 0;
    // True when the target may be written (alive, or never bound).
    bool Writable() const { return !Lost(); }

private:
    enum class Phase : std::uint8_t { Waiting, Running, Done };

    void Start();
    void ApplyAt(double elapsed, std::int64_t loop);
    bool Infinite() const { return _loops < 0; }
    void RunUpdateCallback();
    void Finish();
    void Drop();

    float _durationOrSpeed;
    double _duration = 0.0;
    float _delay = 0.0f;
    double _waited = 0.0;
    double _elapsed = 0.0;  // within the current loop
    std::int64_t _loop = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = kDefaultEase;
    TimeMode _timeMode = TimeMode::Game;
    Phase _phase = Phase::Waiting;
    bool _speedBased = false;
    bool _paused = false;
    std::int64_t _createdFrame;
    Binding _target;
    Binding _owner;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
};

}  // namespace detail
}  // namespace engine::tween
