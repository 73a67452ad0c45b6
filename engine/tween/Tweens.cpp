/*
 * Builds the tweens for transforms, wobbles and delays and hands them to the running module
 * through Start. Transform calls wrap a raw pointer in a getter and a setter; StartOn and
 * StartWobble then tie the tween to that transform, so that it ends with the object the pointer
 * leads to. Options are chained onto the returned handle after the tween has joined the module,
 * which is in time because the module does not advance a tween in the frame that created it.
 * Without a module, Start returns an empty handle and the same chains run on that.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::tween {
namespace {

// A delay is a tween that moves nothing: its completion is the call.
class DelayTween final : public detail::TweenCore {
public:
    using TweenCore::TweenCore;

protected:
    void Apply(float /*progress*/) override {}
};

// To sees only the two callables and cannot know which object they reach into. SetTarget supplies
// that link; without it the tween would go on writing through the pointer after the transform is
// destroyed.
template <TweenValue T, class Getter, class Setter>
Tween StartOn(Transform& transform, Getter getter, Setter setter, const T& end, float duration) {
    return To(std::move(getter), std::move(setter), end, duration).SetTarget(transform);
}

// T cannot be deduced from the arguments, so callers name it: glm::quat for rotations, glm::vec3
// for the rest. The wobble itself yields glm::vec3 offsets in both cases.
template <class T, class Getter, class Setter>
Tween Wobbling(Getter getter, Setter setter, const detail::Wobble& wobble, float duration) {
    return Start(std::make_shared<detail::WobbleTween<T>>(std::move(getter), std::move(setter), wobble,
                                                          duration, TweenModule::CurrentFrame()));
}

template <class T, class Getter, class Setter>
Tween StartWobble(Transform& transform, Getter getter, Setter setter, const detail::Wobble& wobble,
                  float duration) {
    return Wobbling<T>(std::move(getter), std::move(setter), wobble, duration).SetTarget(transform);
}

Tween LocalPositionWobble(Transform& transform, const detail::Wobble& wobble, float duration) {
    // The lambdas outlive this call, so they hold the transform's address by value.
    Transform* const bound = &transform;
    return StartWobble<glm::vec3>(
        transform, [bound] { return bound->LocalPosition(); },
        [bound](const glm::vec3& value) { bound->SetLocalPosition(value); }, wobble, duration);
}

// The offsets are Euler degrees here. AddOffset multiplies them onto the right of the rest
// rotation, so the object wobbles about its own axes.
Tween LocalRotationWobble(Transform& transform, const detail::Wobble& wobble, float duration) {
    Transform* const bound = &transform;
    return StartWobble<glm::quat>(
        transform, [bound] { return bound->LocalRotation(); },
        [bound](const glm::quat& value) { bound->SetLocalRotation(value); }, wobble, duration);
}

Tween LocalScaleWobble(Transform& transform, const detail::Wobble& wobble, float duration) {
    Transform* const bound = &transform;
    return StartWobble<glm::vec3>(
        transform, [bound] { return bound->LocalScale(); },
        [bound](const glm::vec3& value) { bound->SetLocalScale(value); }, wobble, duration);
}

// Each shake draws the next seed from the module, so repeated shakes with equal settings need not
// follow the same course. The fallback seed 0 has no visible effect, since Start drops the tween
// when there is no module.
detail::Wobble ShakeOf(const glm::vec3& strength, float duration, int vibrato, bool fadeOut) {
    TweenModule* module = RunningModule();
    return detail::Wobble::Shake(strength, duration, vibrato, fadeOut, module ? module->NextSeed() : 0u);
}

}  // namespace

TweenModule* RunningModule() {
    // Engine::Current() is reached only once an engine is known to exist.
    TweenModule* module = Engine::Exists() ? Engine::Current().Service<TweenModule>() : nullptr;
    if (!module)
        Log::Error("Tween: no TweenModule is running; the tween is dropped");
    return module;
}

// Without a module the tween is not kept here, and the caller gets an empty handle instead of a
// null to check for.
Tween Start(std::shared_ptr<detail::TweenCore> tween) {
    TweenModule* module = RunningModule();
    return module ? module->Add(std::move(tween)) : Tween();
}

// Both ends are world positions, fixed once the tween begins. Each step writes a point on that
// path, so a parent that moves meanwhile does not carry the path along.
Tween Move(Transform& transform, const glm::vec3& position, float duration) {
    Transform* const bound = &transform;
    return StartOn(
        transform, [bound] { return bound->Position(); },
        [bound](glm::vec3 value) { bound->SetPosition(value); }, position, duration);
}

Tween LocalMove(Transform& transform, const glm::vec3& position, float duration) {
    Transform* const bound = &transform;
    return StartOn(
        transform, [bound] { return bound->LocalPosition(); },
        [bound](glm::vec3 value) { bound->SetLocalPosition(value); }, position, duration);
}

Tween LocalMoveY(Transform& transform, float y, float duration) {
    Transform* const bound = &transform;
    return StartOn(
        transform, [bound] { return bound->LocalPosition().y; },
        [bound](float value) {
            // The position is read afresh at each step and only y is replaced, so x and z stay
            // free for other tweens or game code. Going from (2, 0, 5) to y = 3, progress 0.5
            // writes (2, 1.5, 5).
            glm::vec3 position = bound->LocalPosition();
            position.y = value;
            bound->SetLocalPosition(position);
        },
        y, duration);
}

Tween Scale(Transform& transform, const glm::vec3& scale, float duration) {
    Transform* const bound = &transform;
    return StartOn(
        transform, [bound] { return bound->LocalScale(); },
        [bound](glm::vec3 value) { bound->SetLocalScale(value); }, scale, duration);
}

// The axes share an end but keep their own starts: from (1, 2, 3) to 2, progress 0.5 gives (1.5,
// 2, 2.5).
Tween Scale(Transform& transform, float uniformScale, float duration) {
    return Scale(transform, glm::vec3(uniformScale), duration);
}

// The glm::quat value selects the TweenPath specialisation, which turns about one axis by at most
// 180 degrees and measures its length in degrees.
Tween Rotate(Transform& transform, const glm::quat& rotation, float duration) {
    Transform* const bound = &transform;
    return StartOn(
        transform, [bound] { return bound->Rotation(); },
        [bound](glm::quat value) { bound->SetRotation(value); }, rotation, duration);
}

Tween LocalRotate(Transform& transform, const glm::quat& rotation, float duration) {
    Transform* const bound = &transform;
    return StartOn(
        transform, [bound] { return bound->LocalRotation(); },
        [bound](glm::quat value) { bound->SetLocalRotation(value); }, rotation, duration);
}

// Shortest goes through a quaternion, where whole turns vanish: 370 degrees about one axis ends
// like 10. Beyond360 keeps the numbers: a start that reads 350 with an end of 10 runs back through
// 340 degrees, where Shortest would go forward by 20.
Tween Rotate(Transform& transform, const glm::vec3& degrees, float duration, RotateMode mode) {
    if (mode == RotateMode::Shortest)
        return Rotate(transform, Transform::FromEuler(degrees), duration);
    // The angles are read only for the start. Later steps write values from the path, so it does
    // not matter if an angle above 360 reads back differently.
    Transform* const bound = &transform;
    return StartOn(
        transform, [bound] { return bound->EulerAngles(); },
        [bound](glm::vec3 value) { bound->SetEulerAngles(value); }, degrees, duration);
}

// Makes the same choice as the world-space overload, but with angles relative to the parent.
Tween LocalRotate(Transform& transform, const glm::vec3& degrees, float duration, RotateMode mode) {
    if (mode == RotateMode::Shortest)
        return LocalRotate(transform, Transform::FromEuler(degrees), duration);
    Transform* const bound = &transform;
    return StartOn(
        transform, [bound] { return bound->LocalEulerAngles(); },
        [bound](glm::vec3 value) { bound->SetLocalEulerAngles(value); }, degrees, duration);
}

Tween PunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                    float elasticity) {
    // The duration is used twice: with vibrato it fixes the number of swings, and it is also the
    // tween's running time. At 0.5 seconds and vibrato 10 the punch makes 5 swings.
    return LocalPositionWobble(transform, detail::Wobble::Punch(punch, duration, vibrato, elasticity),
                               duration);
}

Tween Punch(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, const glm::vec3& punch,
            float duration, int vibrato, float elasticity) {
    // There is no transform to bind, so this goes to Wobbling directly instead of through
    // StartWobble.
    return Wobbling<glm::vec3>(std::move(getter), std::move(setter),
                               detail::Wobble::Punch(punch, duration, vibrato, elasticity), duration);
}

Tween PunchRotation(Transform& transform, const glm::vec3& degrees, float duration, int vibrato,
                    float elasticity) {
    return LocalRotationWobble(transform, detail::Wobble::Punch(degrees, duration, vibrato, elasticity),
                               duration);
}

Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                 float elasticity) {
    // The punch is added to the scale, not multiplied: 0.5 on a scale of 2 swings toward 2.5.
    return LocalScaleWobble(transform, detail::Wobble::Punch(punch, duration, vibrato, elasticity), duration);
}

Tween ShakePosition(Transform& transform, const glm::vec3& strength, float duration, int vibrato,
                    bool fadeOut) {
    return LocalPositionWobble(transform, ShakeOf(strength, duration, vibrato, fadeOut), duration);
}

Tween ShakeRotation(Transform& transform, const glm::vec3& degrees, float duration, int vibrato,
                    bool fadeOut) {
    return LocalRotationWobble(transform, ShakeOf(degrees, duration, vibrato, fadeOut), duration);
}

Tween ShakeScale(Transform& transform, const glm::vec3& strength, float duration, int vibrato, bool fadeOut) {
    return LocalScaleWobble(transform, ShakeOf(strength, duration, vibrato, fadeOut), duration);
}

// The ease is set on a tween that has already been started, before its first step.
Tween ShakePosition(Transform& transform, const ShakeSettings& shake) {
    return ShakePosition(transform, shake.strength, shake.duration, shake.vibrato, shake.fadeOut)
        .SetEase(shake.ease);
}

Tween ShakeRotation(Transform& transform, const ShakeSettings& shake) {
    return ShakeRotation(transform, shake.strength, shake.duration, shake.vibrato, shake.fadeOut)
        .SetEase(shake.ease);
}

Tween ShakeScale(Transform& transform, const ShakeSettings& shake) {
    return ShakeScale(transform, shake.strength, shake.duration, shake.vibrato, shake.fadeOut)
        .SetEase(shake.ease);
}

// The target is what cancels the call when the owner is destroyed; the callback itself is not
// checked.
Tween DelayedCall(const Object& owner, float seconds, std::function<void()> callback, TimeMode mode) {
    return DelayedCall(seconds, std::move(callback), mode).SetTarget(owner);
}

// The callback does not run inside this call even for zero seconds, since the module first
// advances the tween in a later frame. It then runs during the tween phase, where it may start or
// kill tweens.
Tween DelayedCall(float seconds, std::function<void()> callback, TimeMode mode) {
    return Start(std::make_shared<DelayTween>(seconds, TweenModule::CurrentFrame()))
        .SetUpdate(mode)
        .OnComplete(std::move(callback));
}

int KillAll(const Object& object, bool complete) {
    // The service is looked up directly because RunningModule would log an error. Having no module
    // is an ordinary case here: nothing can be running, so the count is 0.
    TweenModule* module = Engine::Exists() ? Engine::Current().Service<TweenModule>() : nullptr;
    return module ? module->KillAll(object, complete) : 0;
}

}  // namespace engine::tween
