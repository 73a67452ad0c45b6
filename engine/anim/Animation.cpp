/*
 * Plays clips by name on an object's hierarchy. Play finds the clip, picks or makes its binding,
 * rewinds and poses the first frame; from then on Advance moves the play time, samples the pose
 * and raises the events passed. The playing index and the play counter tie these together: event
 * handlers may call back into Play or Stop, and Advance uses the counter to notice.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationModule.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::anim {

void Animation::Describe(data::Fields<Animation>& fields) {
    fields.Add("clip", &Animation::clip)
        .Add("clips", &Animation::clips)
        .Add("playAutomatically", &Animation::playAutomatically)
        .Add("useUnscaledTime", &Animation::useUnscaledTime)
        .Add("speed", &Animation::speed);
}

void Animation::OnEnable() {
    EnabledList<Animation>::Add(*this);
    // Enabling again restarts the default clip from zero. Without playAutomatically, a clip that
    // was playing when disabled keeps its index and time and carries on from there.
    if (playAutomatically && clip)
        Play(clip->name);
}

void Animation::OnDisable() {
    EnabledList<Animation>::Remove(*this);
}

std::shared_ptr<const AnimationClip> Animation::GetClip(std::string_view clipName) const {
    // The default clip is tried first, so it wins over an entry of the same name in the list.
    if (clip && clip->name == clipName)
        return clip;
    for (const auto& candidate : clips) {
        if (candidate && candidate->name == clipName)
            return candidate;
    }
    return nullptr;
}

bool Animation::Play(const std::string& clipName) {
    const auto wanted = GetClip(clipName);
    if (!wanted) {
        Log::Warning(Owner() + ": no clip named '" + clipName + "' to play");
        return false;
    }
    if (!_warnedNoModule && !GetEngine().Service<AnimationModule>()) {
        _warnedNoModule = true;
        Log::Warning(Owner() + ": no animation module is running, so its clips stand still");
    }
    _playing = BindingFor(wanted);
    _time = 0.0;
    ++_plays;
    // Only the pose is applied here. An event at time 0 is raised by the first Advance that moves,
    // whose range starts at 0.
    _bindings[static_cast<std::size_t>(_playing)].Sample(0.0);
    return true;
}

void Animation::Stop() {
    _playing = -1;
    ++_plays;
}

bool Animation::IsPlaying(const std::string& clipName) const {
    return _playing >= 0 && _bindings[static_cast<std::size_t>(_playing)].Clip().name == clipName;
}

int Animation::BindingFor(const std::shared_ptr<const AnimationClip>& wanted) {
    // Matched by clip pointer, not by name, so two clips sharing a name keep separate bindings.
    const auto found = std::find_if(_bindings.begin(), _bindings.end(),
                                    [&](const ClipBinding& binding) { return binding.Shared() == wanted; });
    if (found != _bindings.end())
        return static_cast<int>(found - _bindings.begin());
    _bindings.emplace_back(wanted, GetTransform(), Owner());
    return static_cast<int>(_bindings.size()) - 1;
}

std::string Animation::Owner() const {
    return "Animation on '" + GetTransform().Path() + "'";
}

void Animation::Advance(float deltaTime, float unscaledDeltaTime) {
    if (_playing < 0)
        return;
    // A negative speed counts as 0, so a clip never runs backward; at 0 neither pose nor events
    // are touched. At speed 2, a frame of 0.02 s moves the clip 0.04 s.
    const float delta = (useUnscaledTime ? unscaledDeltaTime : deltaTime) * std::max(speed, 0.0f);
    if (delta <= 0.0f)
        return;
    const ClipBinding& binding = _bindings[static_cast<std::size_t>(_playing)];
    const double from = _time;
    _time += delta;
    binding.Sample(_time);

    // Handlers may play, stop, or destroy this very object: each raise is checked against that.
    const std::shared_ptr<const AnimationClip> playing = binding.Shared();
    // The index alone would miss a handler that replays the same clip: the index stays the same,
    // but the counter moves on.
    const std::uint64_t plays = _plays;
    const Handle<Animation> self(this);
    bool interrupted = false;
    playing->ForEachEventCrossed(from, _time, [&](const AnimationEvent& event) {
        if (interrupted)
            return;
        OnAnimationEvent.Raise(event);
        if (self)
            SendToReceivers(GetGameObject(), event);
        interrupted = !self || _plays != plays;
    });
    // The interrupted test must come first, since this object may be gone by now. The index is
    // cleared only after the events, so handlers of the last one still see the clip as playing.
    if (!interrupted && playing->IsOver(_time) && playing->wrapMode == WrapMode::Once)
        _playing = -1;
}

}  // namespace engine::anim
