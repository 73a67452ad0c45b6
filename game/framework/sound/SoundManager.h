#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "game/framework/pools/PoolBase.h"
#include "game/framework/sound/PooledAudioSource.h"

namespace Quorvane::Tools::Sound {

// The tool kit's template sound-manager component: plays a clip on its own source, or at a point
// through the engine's sound manager. Nothing in the game's scenes uses it.
class SoundManager final : public engine::Component {
public:
    inline static engine::Handle<SoundManager> Instance;

    void OnCreate() override { Instance = this; }
    void OnStart() override;

    void PlayFX(const AudioClipRef& clip);
    void PlayAtPoint(const AudioClipRef& clip, const glm::vec3& position, float volume);

    static void Describe(engine::data::Fields<SoundManager>& fields) {
        fields.Add("_musicSource", &SoundManager::_musicSource)
            .Add("_soundSource", &SoundManager::_soundSource)
            .Add("_audioSourceTemplate", &SoundManager::_audioSourceTemplate);
    }

private:
    engine::Handle<engine::audio::AudioSource> _musicSource;
    engine::Handle<engine::audio::AudioSource> _soundSource;
    engine::data::TemplateRef _audioSourceTemplate;
    std::unique_ptr<Pools::PoolBase<PooledAudioSource>> _poolAudioSources;
};

}  // namespace Quorvane::Tools::Sound
