/*
 * Plays a random footstep clip on the caller's audio source, with a new volume and pitch for each
 * call.
 */
#include "game/player/feedback/FootstepsStaticData.h"

#include "engine/core/Random.h"
#include "game/framework/extensions/ArrayExtensions.h"

namespace Quorvane::Gameplay {

void FootstepsStaticData::PlayFootstepSound(engine::audio::AudioSource& source) const {
    source.SetVolume(engine::Random::Range(_volumeMin, _volumeMax));
    source.SetPitch(engine::Random::Range(kPitchMin, kPitchMax));
    // An empty list has no element to pick; volume and pitch have already changed by then.
    if (_footstepClips.empty())
        return;
    const Tools::Sound::AudioClipRef& clip =
        Pellrune::Tools::Extensions::ArrayExtensions::RandomValue(_footstepClips);
    if (!clip)
        return;
    source.SetClip(clip);
    source.Play();
}

}  // namespace Quorvane::Gameplay
