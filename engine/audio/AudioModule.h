#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
}

namespace engine::audio {

class AudioSource;

// The engine's audio: a backend, the clip library and the sources that have voices. It joins the
// engine when made (frame hooks, and the services AudioModule and ClipLibrary) and leaves when
// destroyed, so make it after the engine and destroy it before. Each frame real time passes for
// the backend at input time, and the listener and every playing source are pushed at render time.
class AudioModule final : public EngineModule {
public:
    // Real output when asked for and a device opens; otherwise the null backend.
    static std::unique_ptr<AudioModule> Create(Engine& engine, data::Resources& resources, bool realOutput,
                                               const std::string& device = {});
    // OpenAL on the named device (empty: the default) when `realOutput`; the null backend without it,
    // and, with one warning, when no device opens.
    static std::unique_ptr<AudioBackend> OpenBackend(bool realOutput, const std::string& device = {});

    AudioModule(Engine& engine, data::Resources& resources, std::unique_ptr<AudioBackend> backend);
    ~AudioModule() override;
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    AudioBackend& Backend() const { return *_backend; }
    ClipLibrary& Clips() { return _clips; }

    void OnInput() override;
    void OnRender() override;

private:
    friend class AudioSource;
    void Track(AudioSource& source);

    Engine& _engine;
    std::unique_ptr<AudioBackend> _backend;
    ClipLibrary _clips;
    std::vector<Handle<AudioSource>> _sources;
    bool _warnedNoListener = false;
};

}  // namespace engine::audio
