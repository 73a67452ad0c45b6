#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

// The caller's handle on a running tween; a weak reference, so it may outlive the tween. Every call
// on a tween that has ended (or on an empty handle) does nothing. Setters chain:
//
//     tween::LocalMove(door, openPosition, 0.5f).SetEase(Ease::Linear).OnComplete([this] { Opened(); });
//
// Delay, speed basis and time mode take effect only before the tween first moves.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    // Starts from this value instead of the current one, and shows it at once. Rotations also take
    // Euler angles in degrees.
    Tween& From(float start) { return SetStart(start); }
    Tween& From(const glm::vec2& start) { return SetStart(start); }
    Tween& From(const glm::vec3& start) { return SetStart(start); }
    Tween& From(const glm::vec4& start) { return SetStart(start); }
    Tween& From(const glm::quat& start) { return SetStart(start); }

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // `count` runs in all; -1 loops forever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The duration given at creation is a speed instead: units per second (degrees for rotations).
    // Only value tweens have a distance; a speed-based punch, shake or delay ends at once.
    Tween& SetSpeedBased(bool speedBased = true);
    Tween& SetUpdate(TimeMode mode);
    // The object it is killed by (KillAll) and dies with; the convenience calls set it.
    Tween& SetTarget(const Object& target);
    // One more object it dies with, e.g. the component whose callbacks it calls.
    Tween& SetOwner(const Object& owner);
    // Called after every step that moved the value.
    Tween& OnUpdate(std::function<void()> callback);
    // Called once, after the final value has been applied; not when killed without completing.
    Tween& OnComplete(std::function<void()> callback);

    // Ends it now; with `complete`, at its final value and with its completion callback.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    // Not yet ended: neither completed, killed nor left without its target or owner.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;

private:
    Tween& SetStart(const StartValue& start);
    template <class Change>
    Tween& Edit(Change change);

    std::weak_ptr<detail::TweenCore> _core;
};

}  // namespace engine::tween
