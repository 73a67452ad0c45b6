#pragma once

// The calls that game code uses to animate values. Each starts a tween on the running engine's
// TweenModule and returns its handle (an empty one, with a logged error, when none runs).
//
//     tween::LocalMove(transform, {0, 1, 0}, 0.5f);                          // ease-out quadratic
//     tween::Fade(canvasGroup, 1.0f, 0.3f).SetUpdate(TimeMode::Real);       // runs while paused
//     tween::Rotate(head, target, 400.0f).SetSpeedBased().SetEase(Ease::OutBack);  // 400 deg/s
//     tween::PunchPosition(panel, {50, 0, 0}, 1.0f).SetDelay(0.25f);
//     tween::DelayedCall(*this, 2.0f, [this] { Hide(); });
//     tween::KillAll(canvasGroup);
//
// A tween with a target (every call on a transform or component sets one) or an owner dies with
// that object, untouched, and keeps running while the object is merely inactive. Tweens made from a
// bare getter and setter are bound to nothing: give them SetTarget or SetOwner when they reach into
// an object.

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/ValueTween.h"
#include "engine/tween/Wobble.h"

namespace engine::tween {

// Euler-angle rotations: the shortest turn to the same orientation, or the angles themselves
// tweened one by one, so that (0, 0, 0) to (360, 0, 0) is a full turn.
enum class RotateMode : std::uint8_t { Shortest, Beyond360 };

// The running module, or null with a logged error.
TweenModule* RunningModule();
// Hands a tween to the running module; what the calls below share.
Tween Start(std::shared_ptr<detail::TweenCore> tween);

// Any value behind a getter and a setter: float, glm::vec2, vec3, vec4 (colours) or glm::quat.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
requires TweenValue<T> && std::invocable<Setter, T> Tween To(Getter getter, Setter setter,
                                                             std::type_identity_t<T> end, float duration) {
    return Start(std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), end, duration,
                                                         TweenModule::CurrentFrame()));
}

// A value of an object through its member getter and setter, bound to the object:
//     tween::To(source, &AudioSource::Volume, &AudioSource::SetVolume, 0.0f, 5.0f);
template <std::derived_from<Object> C, class Getter, class Setter,
          class T = std::decay_t<std::invoke_result_t<Getter, const C&>>>
requires TweenValue<T> && std::invocable<Setter, C&, T> Tween To(C& object, Getter getter, Setter setter,
                                                                 std::type_identity_t<T> end,
                                                                 float duration) {
    C* const bound = &object;
    return To([bound, getter] { return std::invoke(getter, *bound); },
              [bound, setter](T value) { std::invoke(setter, *bound, value); }, end, duration)
        .SetTarget(object);
}

// The alpha of anything with Alpha() and SetAlpha(float), such as an interface group.
template <std::derived_from<Object> C>
requires requires(C& faded) {
    { faded.Alpha() } -> std::convertible_to<float>;
    faded.SetAlpha(1.0f);
}
Tween Fade(C& object, float alpha, float duration) {
    C* const bound = &object;
    return To([bound] { return static_cast<float>(bound->Alpha()); },
              [bound](float value) { bound->SetAlpha(value); }, alpha, duration)
        .SetTarget(object);
}

// Transforms. Positions and rotations without "Local" are in world space; scale is local.
Tween Move(Transform& transform, const glm::vec3& position, float duration);
Tween LocalMove(Transform& transform, const glm::vec3& position, float duration);
Tween LocalMoveY(Transform& transform, float y, float duration);
Tween Scale(Transform& transform, const glm::vec3& scale, float duration);
Tween Scale(Transform& transform, float uniformScale, float duration);
// Quaternion targets turn the shortest way.
Tween Rotate(Transform& transform, const glm::quat& rotation, float duration);
Tween LocalRotate(Transform& transform, const glm::quat& rotation, float duration);
// Euler targets in degrees.
Tween Rotate(Transform& transform, const glm::vec3& degrees, float duration,
             RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& transform, const glm::vec3& degrees, float duration,
                  RotateMode mode = RotateMode::Shortest);

// Punches and shakes work on the local pose and end exactly where they began.
// `vibrato` is swings per second; `elasticity` (0 to 1) how far a punch swings back past the start.
Tween PunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchRotation(Transform& transform, const glm::vec3& degrees, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
// A punch of any 3-D value behind a getter and a setter, such as an interface element's anchored
// position; bound to nothing, so give it SetTarget.
Tween Punch(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, const glm::vec3& punch,
            float duration, int vibrato = 10, float elasticity = 1.0f);
Tween ShakePosition(Transform& transform, const glm::vec3& strength, float duration, int vibrato = 10,
                    bool fadeOut = true);
Tween ShakeRotation(Transform& transform, const glm::vec3& degrees, float duration, int vibrato = 10,
                    bool fadeOut = true);
Tween ShakeScale(Transform& transform, const glm::vec3& strength, float duration, int vibrato = 10,
                 bool fadeOut = true);
Tween ShakePosition(Transform& transform, const ShakeSettings& shake);
Tween ShakeRotation(Transform& transform, const ShakeSettings& shake);
Tween ShakeScale(Transform& transform, const ShakeSettings& shake);

// Calls `callback` after `seconds`, unless `owner` is destroyed first.
Tween DelayedCall(const Object& owner, float seconds, std::function<void()> callback,
                  TimeMode mode = TimeMode::Game);
// The same, bound to nothing: for callbacks that reach no object.
Tween DelayedCall(float seconds, std::function<void()> callback, TimeMode mode = TimeMode::Game);

// Kills every tween that targets or belongs to `object`; returns how many.
int KillAll(const Object& object, bool complete = false);

}  // namespace engine::tween
