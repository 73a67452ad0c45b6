/*
 * Drives the clip players once per frame and publishes itself and its two libraries as engine
 * services for as long as it lives. Each phase copies the enabled players into a list of handles,
 * then advances those still alive and active.
 */
#include "engine/anim/AnimationModule.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Engine.h"

namespace engine::anim {

AnimationModule::AnimationModule(Engine& engine, data::Resources& resources)
    : _engine(engine), _clips(resources), _controllers(resources) {
    _engine.AddModule(*this);
    _engine.SetService(this);
    _engine.SetService(&_clips);
    _engine.SetService(&_controllers);
}

AnimationModule::~AnimationModule() {
    // The services are cleared only while this module is the registered one, so a module that has
    // since taken its place keeps its own.
    if (_engine.Service<AnimationModule>() == this) {
        _engine.SetService<AnimationModule>(nullptr);
        _engine.SetService<ClipLibrary>(nullptr);
        _engine.SetService<ControllerLibrary>(nullptr);
    }
    _engine.RemoveModule(*this);
}

void AnimationModule::OnAnimate() {
    // A snapshot: event handlers may enable, disable or destroy players while the phase runs.
    _visiting.assign(EnabledList<Animation>::All().begin(), EnabledList<Animation>::All().end());
    const FrameTime& time = _engine.Time();
    for (const Handle<Animation>& handle : _visiting) {
        // Checked at each turn, because an earlier player's handler may have destroyed or disabled
        // this one.
        Animation* animation = handle.Get();
        if (animation && animation->IsActiveAndEnabled())
            animation->Advance(time.DeltaTime(), time.UnscaledDeltaTime());
    }
    _visiting.clear();
    // Copied only after the Animations have run, so an Animator enabled by one of their handlers
    // still advances this frame, while an Animation enabled that way waits for the next.
    _visitingAnimators.assign(EnabledList<Animator>::All().begin(), EnabledList<Animator>::All().end());
    for (const Handle<Animator>& handle : _visitingAnimators) {
        Animator* animator = handle.Get();
        if (animator && animator->IsActiveAndEnabled())
            animator->Advance(time.DeltaTime(), time.UnscaledDeltaTime());
    }
    _visitingAnimators.clear();
}

}  // namespace engine::anim
