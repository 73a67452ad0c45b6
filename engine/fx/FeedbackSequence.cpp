/*
 * Runs a list of timed steps by comparing the time since Play with each step's start. Play resets
 * the state and takes the steps due at time 0 at once, OnUpdate adds the frame's time, and Advance
 * hands each step that has come due to Begin. Begin either acts on the spot or starts tweens,
 * which Keep puts on the sequence's clock and remembers so that Stop can kill them.
 */
#include "engine/fx/FeedbackSequence.h"

#include <string>

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/tween/Tweens.h"

namespace engine::fx {

void FeedbackSequence::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("FeedbackSequence on '" + GetGameObject().Name() + "' is not active; it does not play");
        return;
    }
    // Ends the tweens of an earlier run, which would otherwise pull at the same targets as the new
    // ones.
    Stop();
    _playing = true;
    _next = 0;
    _elapsed = 0.0f;
    _playFrame = GetEngine().Time().FrameCount();
    Advance(0.0f);
}

void FeedbackSequence::Stop() {
    _playing = false;
    // Done even when `_playing` is already false, since tweens of the last steps may still be
    // running then. Only the camera shake asks to be settled.
    for (Running& running : _running)
        running.tween.Kill(running.settleOnStop);
    _running.clear();
}

void FeedbackSequence::OnUpdate() {
    // The frame of Play has had its step at time 0; time counts from the next frame on.
    if (!_playing || GetEngine().Time().FrameCount() == _playFrame)
        return;
    const FrameTime& time = GetEngine().Time();
    Advance(_realTime ? time.UnscaledDeltaTime() : time.DeltaTime());
}

// Walks the list from the first step on each call to add up the starts. With steps of 0.5 s and of
// 0.3 s after a delay of 0.2 s, the starts are 0 and 0.7 and the end is 1.0. A long frame that
// takes the time from 0.6 to 1.1 begins the second step and ends the sequence in one call.
void FeedbackSequence::Advance(float seconds) {
    _elapsed += seconds;
    // Each step's start is worked out from the one before, so late frames never shift the rest.
    float start = 0.0f;
    // `_playing` is tested each round because a step can stop the sequence, for instance a
    // SetActive that switches off the sequence's own object and so leads to OnDisable.
    for (std::size_t index = 0; index < _steps.size() && _playing; ++index) {
        start += _steps[index].delay;
        // Steps already begun only add their times to `start`.
        if (index >= _next) {
            if (_elapsed < start)
                return;
            _next = index + 1;
            Begin(_steps[index]);
        }
        start += _steps[index].duration;
    }
    // All steps have begun here, but the last one's duration must pass too. With no steps `start`
    // is 0, so the sequence ends within Play.
    if (_elapsed >= start)
        _playing = false;
}

void FeedbackSequence::Keep(tween::Tween tween, bool settleOnStop) {
    tween.SetUpdate(_realTime ? tween::TimeMode::Real : tween::TimeMode::Game);
    // Finished tweens are dropped at each addition, so the list does not grow over a long
    // sequence.
    std::erase_if(_running, [](const Running& running) { return !running.tween.IsActive(); });
    _running.push_back(Running{std::move(tween), settleOnStop});
}

// Uses the clip, `to` and `preset` without a check: a step that lacks what its kind needs is
// reported by FeedbackStep::Problem and left out when the data is read.
void FeedbackSequence::Begin(const FeedbackStep& step) {
    // A target that has gone since the scene was read leaves its step with nothing to do.
    GameObject* target = step.target.Get();
    const float duration = step.duration;
    switch (step.kind) {
        case FeedbackStepKind::Sound: {
            audio::SoundManager* sounds = audio::SoundManager::Current();
            if (!sounds) {
                Log::Warning("FeedbackSequence on '" + GetGameObject().Name() +
                             "': no sound manager plays '" + step.clip->Name() + "'");
                return;
            }
            audio::PlaySettings settings;
            settings.volume = step.volume;
            if (step.atPosition) {
                settings.spatialBlend = 1.0f;
                settings.location = GetTransform().Position();
            }
            sounds->Play(step.clip, settings);
            return;
        }
        case FeedbackStepKind::Move:
            if (target)
                Keep(tween::LocalMove(target->GetTransform(), *step.to, duration).SetEase(step.ease));
            return;
        case FeedbackStepKind::Rotate:
            if (target)
                Keep(tween::LocalRotate(target->GetTransform(), *step.to, duration).SetEase(step.ease));
            return;
        case FeedbackStepKind::Scale:
            if (target)
                Keep(tween::Scale(target->GetTransform(), *step.to, duration).SetEase(step.ease));
            return;
        case FeedbackStepKind::SetActive:
            if (target)
                target->SetActive(step.active);
            return;
        case FeedbackStepKind::Light: {
            // Looked up afresh, since the component may have gone after the step was checked.
            render::Light* light = target ? target->GetComponent<render::Light>() : nullptr;
            if (!light)
                return;
            // One tween per light value the step names, each through a pointer to the member.
            const auto tweenValue = [&](auto member, auto end) {
                // The type of `end` sets the tween's type: a vec4 for the colour, a float for the
                // intensity. Both may run at once on one light.
                Keep(tween::To([light, member] { return light->*member; },
                               [light, member](decltype(end) value) { light->*member = value; }, end,
                               duration)
                         .SetTarget(*light)
                         .SetEase(step.ease));
            };
            if (step.color)
                tweenValue(&render::Light::color, *step.color);
            if (step.intensity)
                tweenValue(&render::Light::intensity, *step.intensity);
            return;
        }
        case FeedbackStepKind::CameraShake: {
            // Looked up as the step begins, so the shake goes to the camera that is main at that
            // moment. The amplitude applies to x, y and z alike.
            render::Camera* camera = render::Camera::Main();
            if (!camera) {
                Log::Warning("FeedbackSequence on '" + GetGameObject().Name() + "': no main camera to shake");
                return;
            }
            // Settled on a stop, so the camera is never left off its rest position.
            Keep(tween::ShakePosition(camera->GetTransform(), glm::vec3(step.amplitude), duration), true);
            return;
        }
        case FeedbackStepKind::Haptic:
            platform::Haptics::Play(*step.preset);
            return;
        case FeedbackStepKind::None:
        // Nothing to start: Advance counts the duration of a Wait like that of any other step.
        case FeedbackStepKind::Wait:
            return;
    }
}

}  // namespace engine::fx
