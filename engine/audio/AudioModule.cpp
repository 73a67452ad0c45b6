/*
 * Ties the audio backend to the engine's frame and keeps the list of sources that need attention.
 * Track adds a source, OnInput advances the backend and drops sources whose Tick returns false,
 * and OnRender pushes the listener and then the remaining sources.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::audio {

std::unique_ptr<AudioModule> AudioModule::Create(Engine& engine, data::Resources& resources, bool realOutput,
                                                 const std::string& device) {
    return std::make_unique<AudioModule>(engine, resources, OpenBackend(realOutput, device));
}

std::unique_ptr<AudioBackend> AudioModule::OpenBackend(bool realOutput, const std::string& device) {
    if (!realOutput)
        return std::make_unique<NullAudioBackend>();
    std::string failure;
    if (auto backend = OpenALBackend::Open(device, failure))
        return backend;
    Log::Warning("audio: " + failure + "; running without sound output");
    return std::make_unique<NullAudioBackend>();
}

// The backend must not be null, as the frame hooks use it unchecked.
AudioModule::AudioModule(Engine& engine, data::Resources& resources, std::unique_ptr<AudioBackend> backend)
    : _engine(engine), _backend(std::move(backend)), _clips(resources) {
    _engine.AddModule(*this);
    _engine.SetService<AudioModule>(this);
    _engine.SetService<ClipLibrary>(&_clips);
}

// Sources can outlive the module, so they forget their voices before the backend goes, and the
// cleared flag lets another module track them.
AudioModule::~AudioModule() {
    for (const Handle<AudioSource>& source : _sources) {
        if (source) {
            source->ForgetVoices();
            source->_tracked = false;
        }
    }
    _engine.SetService<ClipLibrary>(nullptr);
    _engine.SetService<AudioModule>(nullptr);
    _engine.RemoveModule(*this);
}

// The flag keeps a source in the list once; a second entry would tick it twice per frame.
void AudioModule::Track(AudioSource& source) {
    if (source._tracked)
        return;
    source._tracked = true;
    _sources.emplace_back(&source);
}

void AudioModule::OnInput() {
    // Unscaled time keeps voices advancing in real time whatever the game's time scale.
    const float seconds = _engine.Time().UnscaledDeltaTime();
    _backend->Advance(seconds);
    std::erase_if(_sources, [this, seconds](const Handle<AudioSource>& source) {
        if (!source)
            return true;
        if (source->Tick(*this, seconds))
            return false;
        // Without this reset, Track would ignore the source the next time it plays.
        source->_tracked = false;
        return true;
    });
}

void AudioModule::OnRender() {
    const AudioListener* ear = AudioListener::Current();
    ListenerState listener;
    if (ear) {
        listener.position = ear->GetTransform().Position();
        listener.rotation = ear->GetTransform().Rotation();
    }
    _backend->SetListener(listener);
    for (const Handle<AudioSource>& source : _sources) {
        if (!source)
            continue;
        // Only a source with some spatial blend triggers the warning, and it is given once in the
        // module's lifetime, even if a listener comes and goes later.
        if (!ear && !_warnedNoListener && source->SpatialBlend() > 0.0f) {
            _warnedNoListener = true;
            Log::Warning(
                "audio: no AudioListener is enabled; positional sounds are heard from the world origin");
        }
        source->Push(*this);
    }
}

}  // namespace engine::audio
