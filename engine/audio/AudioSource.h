#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceState.h"
#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace engine::audio {

class AudioModule;

// Plays clips at its object's position through the audio module: one main clip (Play, Stop,
// Pause) and any number of one-shots layered over it. Settings changed while it plays apply from
// the next frame on; disabling it stops everything. Without an audio module it stays silent.
class AudioSource final : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    void SetVolume(float volume);  // 0..1
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);  // 0.01..3
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);  // 0 flat .. 1 positional
    float MinDistance() const { return _minDistance; }
    void SetMinDistance(float distance) { _minDistance = distance; }
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance) { _maxDistance = distance; }
    RolloffMode Rolloff() const { return _rolloff; }
    void SetRolloff(RolloffMode rolloff) { _rolloff = rolloff; }
    // The mixer group it is heard through; empty is the master group.
    const std::string& OutputGroup() const { return _outputGroup; }
    void SetOutputGroup(std::string group) { _outputGroup = std::move(group); }
    bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }
    // Seconds over which each Play rises from silence; 0 starts at full volume.
    float FadeIn() const { return _fadeIn; }
    void SetFadeIn(float seconds) { _fadeIn = seconds; }
    float StereoPan() const { return _stereoPan; }
    void SetStereoPan(float pan);  // -1 left .. 1 right
    // Passed to the backend, which may use them; ours do not render them.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    float DopplerLevel() const { return _dopplerLevel; }
    void SetDopplerLevel(float level) { _dopplerLevel = level; }
    float ReverbZoneMix() const { return _reverbZoneMix; }
    void SetReverbZoneMix(float mix) { _reverbZoneMix = mix; }
    float Spread() const { return _spread; }
    void SetSpread(float degrees) { _spread = degrees; }
    bool BypassEffects() const { return _bypassEffects; }
    void SetBypassEffects(bool bypass) { _bypassEffects = bypass; }

    // Starts the clip from its beginning, cutting off a clip this source was playing.
    void Play();
    // Play after the given seconds of real time; it counts as playing meanwhile.
    void PlayDelayed(float seconds);
    // Plays a clip once over whatever else this source plays, at its volume times `volumeScale`.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // True while the main clip or a one-shot plays or a delayed play waits; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const { return _paused; }
    // Seconds into the main clip.
    float Time() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(data::Fields<AudioSource>& fields);

private:
    void SetVoicesPaused(bool paused);
    friend class AudioModule;

    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    AudioModule* Module() const;
    bool CanPlay(const char* what) const;
    void StartMain(AudioModule& module);
    VoiceState StateOf(float volumeScale, float fade, bool loop) const;
    float Fade() const;
    // The module's frame: delays count down, fades rise, ended voices are let go. False once
    // nothing is left to play.
    bool Tick(AudioModule& module, float seconds);
    void Push(AudioModule& module) const;
    // The module is going away; its voice ids mean nothing any more.
    void ForgetVoices();

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _playOnEnable = false;
    float _spatialBlend = 0.0f;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;
    RolloffMode _rolloff = RolloffMode::Logarithmic;
    std::string _outputGroup;
    float _fadeIn = 0.0f;
    float _stereoPan = 0.0f;
    int _priority = 128;
    float _dopplerLevel = 1.0f;
    float _reverbZoneMix = 1.0f;
    float _spread = 0.0f;
    bool _bypassEffects = false;

    VoiceId _main = kNoVoice;
    std::vector<OneShot> _oneShots;
    float _delayLeft = -1.0f;  // below 0: no delayed play waits
    float _fadeElapsed = 0.0f;
    bool _paused = false;
    bool _tracked = false;  // in the module's list of sources with voices
    bool _warnedNoClip = false;
};

}  // namespace engine::audio
