#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/TypeRegistry.h"
#include "game/framework/sound/SoundMediator.h"
#include "game/player/feedback/GroundType.h"

namespace Quorvane::Gameplay {

// The step sounds of one kind of floor: a static-data asset ("StaticData/Footsteps/Wood", ...).
class FootstepsStaticData {
public:
    static constexpr float kPitchMin = 0.8f;
    static constexpr float kPitchMax = 1.2f;

    GroundType Type() const { return _type; }
    float VolumeMin() const { return _volumeMin; }
    float VolumeMax() const { return _volumeMax; }
    const std::vector<Tools::Sound::AudioClipRef>& FootstepClips() const { return _footstepClips; }

    // Plays one of the clips, chosen at random, on `source` at a random volume in [min, max] and a
    // random pitch in [0.8, 1.2]. Without a clip to play the source is left silent.
    void PlayFootstepSound(engine::audio::AudioSource& source) const;

    static void Describe(engine::data::Fields<FootstepsStaticData>& fields) {
        fields.Add("Type", &FootstepsStaticData::_type)
            .Add("_volumeMin", &FootstepsStaticData::_volumeMin)
            .Add("_volumeMax", &FootstepsStaticData::_volumeMax)
            .Add("_footstepClips", &FootstepsStaticData::_footstepClips);
    }

private:
    GroundType _type = GroundType::Empty;
    float _volumeMin = 0.2f;
    float _volumeMax = 1.0f;
    std::vector<Tools::Sound::AudioClipRef> _footstepClips;
};

}  // namespace Quorvane::Gameplay
