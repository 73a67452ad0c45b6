#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

// Real output through OpenAL Soft. OpenAL's own distance model is off: each voice's gain comes from
// the shared gain model and its position only steers the panning, so both backends sound alike.
class OpenALBackend final : public AudioBackend {
public:
    // Null, with the reason, when no device or context can be opened; empty `device` is the default.
    static std::unique_ptr<OpenALBackend> Open(const std::string& device, std::string& failure);
    ~OpenALBackend() override;
    OpenALBackend(const OpenALBackend&) = delete;
    OpenALBackend& operator=(const OpenALBackend&) = delete;

    std::string_view Name() const override { return "OpenAL"; }
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceState& state, bool oneShot) override;
    void Update(VoiceId voice, const VoiceState& state) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    float Time(VoiceId voice) const override;
    void SetListener(const ListenerState& listener) override { _listener = listener; }
    void Advance(float seconds) override;

    // The gain OpenAL was last given for the voice (0 when it is not playing).
    float RenderedGain(VoiceId voice) const;

private:
    struct Voice {
        unsigned source = 0;
        std::shared_ptr<const AudioClip> clip;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned buffer = 0;
    };

    OpenALBackend(ALCdevice* device, ALCcontext* context);
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    unsigned TakeSource();
    void Apply(unsigned source, const VoiceState& state) const;
    void Release(std::map<VoiceId, Voice>::iterator voice);
    void DropUnusedBuffers();

    ALCdevice* _device;
    ALCcontext* _context;
    ListenerState _listener;
    std::map<VoiceId, Voice> _voices;
    std::map<const AudioClip*, Buffer> _buffers;
    std::vector<unsigned> _freeSources;
    VoiceId _nextVoice = 1;
    bool _warnedNoSource = false;
};

}  // namespace engine::audio
