/*
 * Plays a clip at a position and then checks every frame whether the source has gone quiet, so the
 * object can be switched off.
 */
#include "game/framework/sound/PooledAudioSource.h"

#include "engine/core/GameObject.h"

namespace Quorvane::Tools::Sound {

void PooledAudioSource::PlayAtPoint(const AudioClipRef& clip, const glm::vec3& position) {
    GetTransform().SetPosition(position);
    GetGameObject().SetActive(true);
    if (engine::audio::AudioSource* source = _audioSource.Get())
        source->PlayOneShot(clip);
    _autoDisable = true;
}

void PooledAudioSource::OnUpdate() {
    engine::audio::AudioSource* source = _audioSource.Get();
    // Without a source, the object goes inactive at the first update after PlayAtPoint.
    if (!_autoDisable || (source && source->IsPlaying()))
        return;
    _autoDisable = false;
    GetGameObject().SetActive(false);
}

}  // namespace Quorvane::Tools::Sound
