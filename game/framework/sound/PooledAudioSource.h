#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/framework/sound/SoundMediator.h"

namespace Quorvane::Tools::Sound {

// A one-shot source for a pool: it plays, then deactivates itself so its pool can reuse it.
class PooledAudioSource final : public engine::Component {
public:
    void OnCreate() override { _audioSource = GetGameObject().GetComponent<engine::audio::AudioSource>(); }
    void OnUpdate() override;

    void PlayAtPoint(const AudioClipRef& clip, const glm::vec3& position);

private:
    bool _autoDisable = false;
    engine::Handle<engine::audio::AudioSource> _audioSource;
};

}  // namespace Quorvane::Tools::Sound
