/*
 * Simulates playback without a device. Play records each start and keeps a voice for clips with a
 * length; Advance moves the voices' time on and erases those that have ended, so being in _voices
 * is what counts as playing.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>

#include "engine/audio/GainModel.h"

namespace engine::audio {

VoiceId NullAudioBackend::Play(std::shared_ptr<const AudioClip> clip, const VoiceState& state, bool oneShot) {
    const VoiceId voice = _nextVoice++;
    const float length = clip ? clip->Length() : 0.0f;
    // Dropping the older half at once keeps a play's cost constant.
    if (_plays.size() >= 2 * kKeptPlays)
        _plays.erase(_plays.begin(), _plays.begin() + kKeptPlays);
    _plays.push_back(PlayRecord{voice, clip ? clip->Name() : std::string(), length, oneShot, state});
    // A clip without length gets an id and a record but no voice. Advance depends on this: it uses
    // the clip unchecked and divides by its length.
    if (length > 0.0f)
        _voices.emplace(voice, Voice{std::move(clip), state, oneShot});
    return voice;
}

void NullAudioBackend::Update(VoiceId voice, const VoiceState& state) {
    if (const auto found = _voices.find(voice); found != _voices.end())
        found->second.state = state;
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (const auto found = _voices.find(voice); found != _voices.end())
        found->second.paused = paused;
}

void NullAudioBackend::Stop(VoiceId voice) {
    _voices.erase(voice);
}

float NullAudioBackend::Time(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found ? found->time : 0.0f;
}

void NullAudioBackend::Advance(float seconds) {
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& voice = it->second;
        const float length = voice.clip->Length();
        if (!voice.paused)
            voice.time += seconds * voice.state.pitch;
        if (voice.state.loop) {
            // Keeps the overshoot: a 2 second clip at 1.9, moved on 0.2 seconds at pitch 1.5,
            // reaches 2.2 and wraps to 0.2.
            voice.time = std::fmod(voice.time, length);
        } else if (voice.time >= length) {
            // erase returns the next entry, so the increment below must be skipped.
            it = _voices.erase(it);
            continue;
        }
        ++it;
    }
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    const auto found = _voices.find(voice);
    return found == _voices.end() ? nullptr : &found->second;
}

std::vector<VoiceId> NullAudioBackend::PlayingVoices() const {
    std::vector<VoiceId> playing;
    for (const auto& [id, voice] : _voices)
        playing.push_back(id);
    return playing;
}

float NullAudioBackend::Gain(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found ? VoiceGain(found->state, _listener.position) : 0.0f;
}

}  // namespace engine::audio
