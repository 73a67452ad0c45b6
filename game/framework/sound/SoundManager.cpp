/*
 * Offers two ways to play a clip: flat through the component's own source, or placed in the world
 * through SoundMediator.
 */
#include "game/framework/sound/SoundManager.h"

#include "game/framework/sound/SoundMediator.h"

namespace Quorvane::Tools::Sound {

void SoundManager::OnStart() {
    _poolAudioSources =
        std::make_unique<Pools::PoolBase<PooledAudioSource>>(_audioSourceTemplate, 1, &GetTransform());
}

void SoundManager::PlayFX(const AudioClipRef& clip) {
    if (engine::audio::AudioSource* source = _soundSource.Get())
        source->PlayOneShot(clip);
}

// The track and the distance range come from SoundMediator's point settings, not from this
// component's sources.
void SoundManager::PlayAtPoint(const AudioClipRef& clip, const glm::vec3& position, float volume) {
    SoundMediator::PlayAtPointSfx3D(clip, position, volume);
}

}  // namespace Quorvane::Tools::Sound
