#include "engine/anim/AnimationModule.h"

#include "engine/anim/Animation.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Engine.h"

namespace engine::anim {

AnimationModule::AnimationModule(Engine& engine, data::Resources& resources)
    : _engine(engine), _clips(resources) {
    _engine.AddModule(*this);
    _engine.SetService(this);
    _engine.SetService(&_clips);
}

AnimationModule::~AnimationModule() {
    if (_engine.Service<AnimationModule>() == this) {
        _engine.SetService<AnimationModule>(nullptr);
        _engine.SetService<ClipLibrary>(nullptr);
    }
    _engine.RemoveModule(*this);
}

void AnimationModule::OnAnimate() {
    // A snapshot: event handlers may enable, disable or destroy players while the phase runs.
    _visiting.assign(EnabledList<Animation>::All().begin(), EnabledList<Animation>::All().end());
    const FrameTime& time = _engine.Time();
    for (const Handle<Animation>& handle : _visiting) {
        Animation* animation = handle.Get();
        if (animation && animation->IsActiveAndEnabled())
            animation->Advance(time.DeltaTime(), time.UnscaledDeltaTime());
    }
    _visiting.clear();
}

}  // namespace engine::anim
