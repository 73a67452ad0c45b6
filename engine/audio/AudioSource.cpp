/*
 * Plays one main voice and a list of one-shot voices on the audio module's backend. A play asks
 * the backend for a voice id, keeps it and has the module track this source; from then on Tick
 * counts down the delay, raises the fade and drops ended voices, while Push sends the current
 * settings to the voices still held. StateOf builds the state for both starting and updating a
 * voice, so the two cannot drift apart. _paused covers the main voice, the one-shots and a waiting
 * delay alike.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

// Kept above 0 because the null backend moves a voice on by seconds times pitch; at pitch 0 a clip
// would never end.
constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 3.0f;

}  // namespace

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, kLowestPitch, kHighestPitch);
}

void AudioSource::SetSpatialBlend(float blend) {
    _spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::SetStereoPan(float pan) {
    _stereoPan = std::clamp(pan, -1.0f, 1.0f);
}

AudioModule* AudioSource::Module() const {
    return GetEngine().Service<AudioModule>();
}

// Asked before a play changes anything, so a refused call leaves the current voices, delay and
// pause as they were.
bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled())
        return true;
    Log::Warning("AudioSource on '" + GetGameObject().Name() + "': " + what + " while disabled or inactive");
    return false;
}

void AudioSource::Play() {
    PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!CanPlay("Play"))
        return;
    AudioModule* module = Module();
    if (module && _main != kNoVoice)
        module->Backend().Stop(_main);
    // Reset before the clip and module checks, so a Play without a clip still ends the old one and
    // cancels a waiting delay.
    _main = kNoVoice;
    _delayLeft = -1.0f;
    // With _main already cleared, this resumes only paused one-shots.
    UnPause();
    if (!_clip) {
        // exchange returns the old flag while setting it, so each source warns once.
        if (!std::exchange(_warnedNoClip, true))
            Log::Warning("AudioSource on '" + GetGameObject().Name() + "': Play without a clip");
        return;
    }
    if (!module)
        return;
    if (seconds > 0.0f) {
        // Only Tick counts this down, so the source must be tracked although it has no voice yet.
        _delayLeft = seconds;
        module->Track(*this);
    } else {
        StartMain(*module);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!CanPlay("PlayOneShot"))
        return;
    AudioModule* module = Module();
    if (!module || !clip)
        return;
    // One-shots ignore _fadeIn and _loop. With _volume 0.5 and a scale of 0.5 the state's volume
    // is 0.25.
    const VoiceId voice = module->Backend().Play(std::move(clip), StateOf(volumeScale, 1.0f, false), true);
    // A one-shot begun on a paused source waits with the others until UnPause.
    if (_paused)
        module->Backend().SetPaused(voice, true);
    // The scale is kept because Push rebuilds the whole state.
    _oneShots.push_back(OneShot{voice, volumeScale});
    module->Track(*this);
}

void AudioSource::StartMain(AudioModule& module) {
    // Must come before StateOf, as Fade reads it; otherwise a new play would begin at the last
    // one's fade.
    _fadeElapsed = 0.0f;
    _main = module.Backend().Play(_clip, StateOf(1.0f, Fade(), _loop), false);
    module.Track(*this);
}

void AudioSource::Stop() {
    if (AudioModule* module = Module()) {
        if (_main != kNoVoice)
            module->Backend().Stop(_main);
        for (const OneShot& shot : _oneShots)
            module->Backend().Stop(shot.voice);
    }
    // Done without a module too, so the delay and pause are cleared either way.
    ForgetVoices();
}

void AudioSource::ForgetVoices() {
    _main = kNoVoice;
    _oneShots.clear();
    _delayLeft = -1.0f;
    _paused = false;
}

// The flag is set even when nothing plays; a delay then stands still.
void AudioSource::Pause() {
    _paused = true;
    SetVoicesPaused(true);
}

void AudioSource::UnPause() {
    if (!_paused)
        return;
    _paused = false;
    SetVoicesPaused(false);
}

void AudioSource::SetVoicesPaused(bool paused) {
    AudioModule* module = Module();
    if (!module)
        return;
    if (_main != kNoVoice)
        module->Backend().SetPaused(_main, paused);
    for (const OneShot& shot : _oneShots)
        module->Backend().SetPaused(shot.voice, paused);
}

bool AudioSource::IsPlaying() const {
    if (_paused)
        return false;
    // A waiting delay has no voice, so the backend could not answer for it.
    if (_delayLeft >= 0.0f)
        return true;
    const AudioModule* module = Module();
    if (!module)
        return false;
    const AudioBackend& backend = module->Backend();
    return backend.IsPlaying(_main) ||
           std::any_of(_oneShots.begin(), _oneShots.end(),
                       [&backend](const OneShot& shot) { return backend.IsPlaying(shot.voice); });
}

float AudioSource::Time() const {
    const AudioModule* module = Module();
    return module && _main != kNoVoice ? module->Backend().Time(_main) : 0.0f;
}

// With _fadeIn 2 and 0.5 seconds elapsed this is 0.25. A _fadeIn of 0 or less skips the division.
float AudioSource::Fade() const {
    return _fadeIn > 0.0f ? std::min(1.0f, _fadeElapsed / _fadeIn) : 1.0f;
}

VoiceState AudioSource::StateOf(float volumeScale, float fade, bool loop) const {
    const AudioMixer* mixer = AudioMixer::Current();
    VoiceState state;
    state.group = _outputGroup;
    // Looked up on each call, so a changed group gain reaches playing voices with the next Push.
    state.groupGain = mixer ? mixer->GroupGain(_outputGroup) : 1.0f;
    state.volume = _volume * volumeScale;
    state.fade = fade;
    state.pitch = _pitch;
    state.loop = loop;
    state.spatialBlend = _spatialBlend;
    state.minDistance = _minDistance;
    state.maxDistance = _maxDistance;
    state.rolloff = _rolloff;
    state.position = GetTransform().Position();
    state.stereoPan = _stereoPan;
    state.priority = _priority;
    state.dopplerLevel = _dopplerLevel;
    state.reverbZoneMix = _reverbZoneMix;
    state.spread = _spread;
    state.bypassEffects = _bypassEffects;
    return state;
}

bool AudioSource::Tick(AudioModule& module, float seconds) {
    const AudioBackend& backend = module.Backend();
    if (!_paused && _delayLeft >= 0.0f) {
        _delayLeft -= seconds;
        if (_delayLeft <= 0.0f) {
            // StartMain leaves the delay alone; one that landed exactly on 0 would still count as
            // waiting and start the clip again next time.
            _delayLeft = -1.0f;
            StartMain(module);
            return true;
        }
    }
    // Relies on the backend counting paused voices as playing, or pausing would lose the voice
    // here.
    if (_main != kNoVoice && !backend.IsPlaying(_main))
        _main = kNoVoice;
    if (_main != kNoVoice && !_paused)
        _fadeElapsed += seconds;
    std::erase_if(_oneShots, [&backend](const OneShot& shot) { return !backend.IsPlaying(shot.voice); });
    return _main != kNoVoice || _delayLeft >= 0.0f || !_oneShots.empty();
}

void AudioSource::Push(AudioModule& module) const {
    AudioBackend& backend = module.Backend();
    if (_main != kNoVoice)
        backend.Update(_main, StateOf(1.0f, Fade(), _loop));
    for (const OneShot& shot : _oneShots)
        backend.Update(shot.voice, StateOf(shot.volumeScale, 1.0f, false));
}

void AudioSource::OnCreate() {
    // Values from data pass through the same limits as those set in code.
    SetVolume(_volume);
    SetPitch(_pitch);
    SetSpatialBlend(_spatialBlend);
    SetStereoPan(_stereoPan);
}

void AudioSource::OnEnable() {
    if (_playOnEnable)
        Play();
}

// Stop also drops the delay and the pause, so enabling again resumes nothing.
void AudioSource::OnDisable() {
    Stop();
}

// Lists the settings only; voices, delay, fade progress and pause are run-time state and stay out.
void AudioSource::Describe(data::Fields<AudioSource>& fields) {
    fields.Add("_clip", &AudioSource::_clip)
        .Add("_volume", &AudioSource::_volume)
        .Add("_pitch", &AudioSource::_pitch)
        .Add("_loop", &AudioSource::_loop)
        .Add("_playOnEnable", &AudioSource::_playOnEnable)
        .Add("_spatialBlend", &AudioSource::_spatialBlend)
        .Add("_minDistance", &AudioSource::_minDistance)
        .Add("_maxDistance", &AudioSource::_maxDistance)
        .Add("_rolloff", &AudioSource::_rolloff)
        .Add("_outputGroup", &AudioSource::_outputGroup)
        .Add("_fadeIn", &AudioSource::_fadeIn)
        .Add("_stereoPan", &AudioSource::_stereoPan)
        .Add("_priority", &AudioSource::_priority)
        .Add("_dopplerLevel", &AudioSource::_dopplerLevel)
        .Add("_reverbZoneMix", &AudioSource::_reverbZoneMix)
        .Add("_spread", &AudioSource::_spread)
        .Add("_bypassEffects", &AudioSource::_bypassEffects);
}

}  // namespace engine::audio
