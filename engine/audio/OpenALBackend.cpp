/*
 * Plays voices on OpenAL sources, leaving mixing and pitch to the library while gain and direction
 * are computed on our side. Play takes a source from the pool or makes one, attaches the clip's
 * buffer, applies the state and starts it; Update applies newer states. Advance returns the
 * sources of ended voices to the pool and then deletes buffers whose clip is gone. Buffers are
 * shared by all voices of a clip and do not keep the clip alive.
 */
#include "engine/audio/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/GainModel.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

// Clamping comes first because a sample beyond full scale would not fit 16 bits. 0.5 becomes 16384
// and -1 becomes -32767.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

// Where the voice is heard from, as a unit direction in the listener's frame: its true direction
// for the positional part, the stereo pan's for the flat part.
glm::vec3 PanDirection(const VoiceState& state, const ListenerState& listener) {
    // A pan beyond 1 would put a negative number under the root below. Pan 0.6 gives the direction
    // (0.6, 0, -0.8), and pan 0 points straight ahead along -z.
    const float pan = std::clamp(state.stereoPan, -1.0f, 1.0f);
    const glm::vec3 flat{pan, 0.0f, -std::sqrt(1.0f - pan * pan)};
    // Undoes the listener's rotation, since sources are placed relative to the listener.
    const glm::vec3 offset = glm::inverse(listener.rotation) * (state.position - listener.position);
    const float blend = std::clamp(state.spatialBlend, 0.0f, 1.0f);
    // A voice at the listener's own position has no direction, and normalizing a zero offset would
    // divide by zero.
    if (blend <= 0.0f || glm::length(offset) < 1e-4f)
        return flat;
    const glm::vec3 mixed = glm::mix(flat, glm::normalize(offset), blend);
    // The two directions can cancel out: pan 0 with a voice straight behind at blend 0.5 mixes to
    // zero, and the flat direction is used.
    return glm::length(mixed) < 1e-4f ? flat : glm::normalize(mixed);
}

}  // namespace

std::unique_ptr<OpenALBackend> OpenALBackend::Open(const std::string& device, std::string& failure) {
    ALCdevice* opened = alcOpenDevice(device.empty() ? nullptr : device.c_str());
    if (!opened) {
        failure = device.empty() ? "no default output device" : "no output device named '" + device + "'";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(opened, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        // The context may exist and still fail to become current; it has to be destroyed before
        // its device is closed.
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(opened);
        failure = "the output device gave no audio context";
        return nullptr;
    }
    // VoiceGain already includes the distance, so OpenAL must not attenuate a second time.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<OpenALBackend>(new OpenALBackend(opened, context));
}

OpenALBackend::OpenALBackend(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}

// Sources go before buffers because OpenAL refuses to delete a buffer that is still attached to a
// source. The context goes after both, as those calls need it current.
OpenALBackend::~OpenALBackend() {
    for (auto& [id, voice] : _voices) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
    }
    if (!_freeSources.empty())
        alDeleteSources(static_cast<ALsizei>(_freeSources.size()), _freeSources.data());
    for (auto& [clip, buffer] : _buffers)
        alDeleteBuffers(1, &buffer.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

// Keyed by the clip's address, so repeated plays of one clip convert and upload its samples once.
unsigned OpenALBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (const auto found = _buffers.find(clip.get()); found != _buffers.end()) {
        if (!found->second.clip.expired())
            return found->second.buffer;
        // Another clip now lives at the address of one that is gone.
        alDeleteBuffers(1, &found->second.buffer);
        _buffers.erase(found);
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const std::vector<std::int16_t> pcm = ToPcm16(clip->Samples());
    alBufferData(buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->Frequency());
    _buffers.emplace(clip.get(), Buffer{clip, buffer});
    return buffer;
}

// Returns 0 when OpenAL gives no further source.
unsigned OpenALBackend::TakeSource() {
    if (!_freeSources.empty()) {
        const unsigned source = _freeSources.back();
        _freeSources.pop_back();
        return source;
    }
    // Clears any earlier error, so the check below sees only the outcome of alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return 0;
    // These two settings stay with the source, so one reused from the pool needs no second setup.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    return source;
}

VoiceId OpenALBackend::Play(std::shared_ptr<const AudioClip> clip, const VoiceState& state,
                            bool /*oneShot*/) {
    const VoiceId id = _nextVoice++;
    // An id without an entry in _voices reads as not playing, so the caller lets go of it like an
    // ended voice. A dropped sound below is answered the same way.
    if (!clip || clip->IsSilent())
        return id;
    const unsigned source = TakeSource();
    if (source == 0) {
        if (!_warnedNoSource)
            Log::Warning("audio: the output device has no free voice; sounds beyond it are dropped");
        _warnedNoSource = true;
        return id;
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    // Applied before starting, as a reused source still carries the previous voice's gain, pitch
    // and position.
    Apply(source, state);
    alSourcePlay(source);
    _voices.emplace(id, Voice{source, std::move(clip)});
    return id;
}

// Uses the listener as it is now, so a voice follows a moving listener only as its state is pushed
// again.
void OpenALBackend::Apply(unsigned source, const VoiceState& state) const {
    const glm::vec3 direction = PanDirection(state, _listener);
    alSourcef(source, AL_GAIN, VoiceGain(state, _listener.position));
    alSourcef(source, AL_PITCH, state.pitch);
    alSourcei(source, AL_LOOPING, state.loop ? AL_TRUE : AL_FALSE);
    alSource3f(source, AL_POSITION, direction.x, direction.y, direction.z);
}

void OpenALBackend::Update(VoiceId voice, const VoiceState& state) {
    if (const auto found = _voices.find(voice); found != _voices.end())
        Apply(found->second.source, state);
}

void OpenALBackend::SetPaused(VoiceId voice, bool paused) {
    const auto found = _voices.find(voice);
    if (found == _voices.end())
        return;
    if (paused) {
        alSourcePause(found->second.source);
    } else {
        ALint state = 0;
        alGetSourcei(found->second.source, AL_SOURCE_STATE, &state);
        // alSourcePlay on a source that is already playing would restart it from the beginning.
        if (state == AL_PAUSED)
            alSourcePlay(found->second.source);
    }
}

void OpenALBackend::Stop(VoiceId voice) {
    if (const auto found = _voices.find(voice); found != _voices.end())
        Release(found);
}

void OpenALBackend::Release(std::map<VoiceId, Voice>::iterator voice) {
    alSourceStop(voice->second.source);
    // Detaching the buffer lets it be deleted later while the source waits in the pool.
    alSourcei(voice->second.source, AL_BUFFER, 0);
    _freeSources.push_back(voice->second.source);
    _voices.erase(voice);
}

bool OpenALBackend::IsPlaying(VoiceId voice) const {
    const auto found = _voices.find(voice);
    if (found == _voices.end())
        return false;
    ALint state = 0;
    alGetSourcei(found->second.source, AL_SOURCE_STATE, &state);
    // Paused counts as playing; otherwise Advance would release a paused voice and it could not
    // resume.
    return state == AL_PLAYING || state == AL_PAUSED;
}

float OpenALBackend::Time(VoiceId voice) const {
    const auto found = _voices.find(voice);
    if (found == _voices.end())
        return 0.0f;
    ALfloat seconds = 0.0f;
    alGetSourcef(found->second.source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

float OpenALBackend::RenderedGain(VoiceId voice) const {
    const auto found = _voices.find(voice);
    if (found == _voices.end())
        return 0.0f;
    ALfloat gain = 0.0f;
    alGetSourcef(found->second.source, AL_GAIN, &gain);
    return gain;
}

void OpenALBackend::Advance(float /*seconds*/) {
    for (auto it = _voices.begin(); it != _voices.end();) {
        // Taken first because Release erases the entry; erasing from a map leaves its other
        // iterators valid.
        const auto next = std::next(it);
        if (!IsPlaying(it->first))
            Release(it);
        it = next;
    }
    // Runs after the releases, which may have let go of a clip's last owner and have detached its
    // buffer.
    DropUnusedBuffers();
}

void OpenALBackend::DropUnusedBuffers() {
    std::erase_if(_buffers, [](auto& entry) {
        if (!entry.second.clip.expired())
            return false;
        alDeleteBuffers(1, &entry.second.buffer);
        return true;
    });
}

}  // namespace engine::audio
