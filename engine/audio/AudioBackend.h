#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceState.h"

namespace engine::audio {

// The audio server: plays clips on voices and renders them with the shared gain model. The audio
// module drives it once per frame; sources reach it only through the module. Main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view Name() const = 0;

    // Starts the clip now. A silent clip makes a voice that has already ended.
    virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceState& state, bool oneShot) = 0;
    virtual void Update(VoiceId voice, const VoiceState& state) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // True from Play until the clip has ended (never for a loop) or the voice was stopped; a paused
    // voice is still playing here. Unknown and ended ids are false.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into the clip.
    virtual float Time(VoiceId voice) const = 0;

    virtual void SetListener(const ListenerState& listener) = 0;
    // Real time has passed: the null backend plays its voices on; a device reaps those that ended.
    virtual void Advance(float seconds) = 0;
};

}  // namespace engine::audio
