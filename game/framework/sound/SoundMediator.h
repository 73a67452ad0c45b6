#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PlaySettings.h"

namespace Quorvane::Tools::Sound {

using AudioClipRef = std::shared_ptr<const engine::audio::AudioClip>;

// The one way game and interface code play short sounds: each call starts one sound at once through
// the scene's sound manager, with a fixed set of settings. Without a manager nothing sounds.
class SoundMediator {
public:
    // Positional effect, heard at full volume within 2 m and no quieter than at 13 m.
    static engine::audio::AudioSource* PlayAtPointSfx3D(const AudioClipRef& clip, const glm::vec3& position,
                                                        float volume = 1.0f);
    // Flat effect (voices, stingers, clicks).
    static engine::audio::AudioSource* PlaySfx(const AudioClipRef& clip, float volume = 1.0f);
    // Flat sound on the interface track.
    static engine::audio::AudioSource* PlaySfxUI(const AudioClipRef& clip, float volume = 1.0f);

    static engine::audio::PlaySettings PointSettings(const glm::vec3& position, float volume);
    static engine::audio::PlaySettings FlatSettings(engine::audio::SoundTrack track, float volume);
};

}  // namespace Quorvane::Tools::Sound
