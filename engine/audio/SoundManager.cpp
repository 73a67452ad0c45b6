/*
 * Plays clips through a growing pool of audio sources parented to the manager's object. Play picks
 * the mixer group, finds or makes a source that is neither playing nor paused, writes the settings
 * onto it, places it and starts it. Sources may be moved under another transform or out to the
 * root, so the pool holds handles, which are checked before use. On destruction, sources that have
 * left the manager's hierarchy are destroyed, or left to finish first.
 */
#include "engine/audio/SoundManager.h"

#include "engine/audio/LastEnabled.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::audio {
namespace {

// Built on the first call, so it does not depend on the order in which statics are initialised.
LastEnabled<SoundManager>& Managers() {
    static LastEnabled<SoundManager> managers;
    return managers;
}

// Left on a pooled source that still plays away from its manager when the manager goes: the
// sound finishes, then its object goes too.
class DisposeWhenStopped final : public Component {
public:
    void OnUpdate() override {
        const AudioSource* source = GetGameObject().GetComponent<AudioSource>();
        if (!source || (!source->IsPlaying() && !source->IsPaused()))
            GetWorld().Destroy(GetGameObject());
    }
};

// A paused source counts as busy, so its sound can still be resumed instead of being overwritten.
bool IsFree(const AudioSource& source) {
    return !source.IsPlaying() && !source.IsPaused();
}

}  // namespace

SoundManager* SoundManager::Current() {
    return Managers().Current();
}

const std::string& SoundManager::GroupOf(SoundTrack track) const {
    switch (track) {
        case SoundTrack::Music:
            return _musicGroup;
        case SoundTrack::Interface:
            return _interfaceGroup;
        case SoundTrack::Effects:
            break;
    }
    return _effectsGroup;
}

AudioSource* SoundManager::Play(std::shared_ptr<const AudioClip> clip, const PlaySettings& settings) {
    if (!clip) {
        Log::Warning("SoundManager on '" + GetGameObject().Name() + "': Play without a clip");
        return nullptr;
    }
    const std::string& group = GroupOf(settings.track);
    // Stopping comes before FreeSource, so a source silenced here can be picked for the new sound.
    if (settings.solo)
        StopTrack(group);
    AudioSource& source = FreeSource();
    // Every setting is written, even defaults, because a reused source still carries those of its
    // last sound.
    source.SetClip(std::move(clip));
    source.SetOutputGroup(group);
    source.SetVolume(settings.volume);
    source.SetSpatialBlend(settings.spatialBlend);
    source.SetMinDistance(settings.minDistance);
    source.SetMaxDistance(settings.maxDistance);
    source.SetRolloff(settings.rolloff);
    source.SetPitch(settings.pitch);
    source.SetLoop(settings.loop);
    source.SetPriority(settings.priority);
    source.SetDopplerLevel(settings.dopplerLevel);
    source.SetReverbZoneMix(settings.reverbZoneMix);
    source.SetSpread(settings.spread);
    source.SetFadeIn(settings.fadeIn);
    source.SetBypassEffects(settings.bypassEffects);
    source.SetStereoPan(settings.stereoPan);
    Place(source, settings);
    source.PlayDelayed(settings.delay);
    return &source;
}

// Attachment wins over persistence: with attachTo set, the persistent flag is not looked at and
// the location is local to that transform.
void SoundManager::Place(AudioSource& source, const PlaySettings& settings) {
    Transform& transform = source.GetTransform();
    if (settings.attachTo) {
        transform.SetParent(settings.attachTo, false);
        transform.SetLocalPosition(settings.location);
        return;
    }
    if (settings.persistent) {
        transform.SetParent(nullptr);
        GetWorld().DontDestroyOnLoad(source.GetGameObject());
    } else {
        transform.SetParent(&GetTransform());
    }
    transform.SetPosition(settings.location);
}

AudioSource& SoundManager::FreeSource() {
    // Handles go empty when their source is destroyed, for instance along with an object it was
    // attached to; dropping them first makes the dereference below valid.
    std::erase_if(_sources, [](const Handle<AudioSource>& source) { return !source; });
    for (const Handle<AudioSource>& source : _sources) {
        if (IsFree(*source))
            return *source;
    }
    return NewSource();
}

AudioSource& SoundManager::NewSource() {
    // The number is the current pool size, so names can repeat once dead handles have been
    // dropped; don't look sources up by name.
    GameObject& object = GetWorld().CreateObject("Sound " + std::to_string(_sources.size()), &GetTransform());
    AudioSource& source = object.AddComponent<AudioSource>();
    _sources.emplace_back(&source);
    return source;
}

// Matches by group name, so tracks routed to the same group are stopped together.
void SoundManager::StopTrack(const std::string& group) {
    for (const Handle<AudioSource>& source : _sources) {
        if (source && source->OutputGroup() == group)
            source->Stop();
    }
}

void SoundManager::OnCreate() {
    for (int i = 0; i < _preloadedSources; ++i)
        NewSource();
}

void SoundManager::OnEnable() {
    Managers().Add(*this);
}

void SoundManager::OnDisable() {
    Managers().Remove(*this);
}

void SoundManager::OnDestroy() {
    // Sources at home go with this object; those sent elsewhere (attached, persistent) would be left over.
    for (const Handle<AudioSource>& source : _sources) {
        if (!source || source->GetTransform().IsChildOf(GetTransform()))
            continue;
        GameObject& object = source->GetGameObject();
        if (IsFree(*source)) {
            GetWorld().Destroy(object);
        } else if (!object.GetComponent<DisposeWhenStopped>()) {
            object.AddComponent<DisposeWhenStopped>();
        }
    }
}

}  // namespace engine::audio
