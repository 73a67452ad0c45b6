#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

// The backend without a device: it keeps every voice's state, plays voices on in simulated time
// and records the plays, so headless runs behave like real ones and tests can read it back. A
// headless run may play for hours, so the record keeps only the latest plays, at least kKeptPlays.
class NullAudioBackend final : public AudioBackend {
public:
    struct PlayRecord {
        VoiceId voice = kNoVoice;
        std::string clip;
        float clipLength = 0.0f;
        bool oneShot = false;
        VoiceState state;  // as it was when the play started
    };
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceState state;  // as last pushed
        bool oneShot = false;
        bool paused = false;
        float time = 0.0f;
    };

    static constexpr std::size_t kKeptPlays = 4096;

    std::string_view Name() const override { return "null"; }
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceState& state, bool oneShot) override;
    void Update(VoiceId voice, const VoiceState& state) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override { return _voices.contains(voice); }
    float Time(VoiceId voice) const override;
    void SetListener(const ListenerState& listener) override { _listener = listener; }
    void Advance(float seconds) override;

    const std::vector<PlayRecord>& Plays() const { return _plays; }
    // The playing voice, or null once it has ended or stopped.
    const Voice* Find(VoiceId voice) const;
    std::vector<VoiceId> PlayingVoices() const;
    // What the voice sounds at now, 0 when it is not playing.
    float Gain(VoiceId voice) const;
    const ListenerState& Listener() const { return _listener; }

private:
    std::map<VoiceId, Voice> _voices;
    std::vector<PlayRecord> _plays;
    ListenerState _listener;
    VoiceId _nextVoice = 1;
};

}  // namespace engine::audio
