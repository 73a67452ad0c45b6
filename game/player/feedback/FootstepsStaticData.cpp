#include "game/player/feedback/FootstepsStaticData.h"

#include "engine/core/Random.h"
#include "game/framework/extensions/ArrayExtensions.h"

namespace Quorvane::Gameplay {
namespace {

// A uniform value in [from, to], both ends included, from the engine's generator (which only deals
// in whole numbers), so that a seeded run repeats its sounds.
float RandomBetween(float from, float to) {
    constexpr int kSteps = 1 << 24;
    const float t = static_cast<float>(engine::Random::Range(0, kSteps + 1)) / static_cast<float>(kSteps);
    return from + (to - from) * t;
}

}  // namespace

void FootstepsStaticData::PlayFootstepSound(engine::audio::AudioSource& source) const {
    source.SetVolume(RandomBetween(_volumeMin, _volumeMax));
    source.SetPitch(RandomBetween(kPitchMin, kPitchMax));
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
