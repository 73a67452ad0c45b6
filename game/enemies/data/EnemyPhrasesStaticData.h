/*
 * Groups one voice's audio clips by occasion, in lists that start empty.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay::Enemies {

// One voice's lines; only the patrol and detected lists are ever played.
struct EnemyPhrasesStaticData {
    using Clips = std::vector<std::shared_ptr<const engine::audio::AudioClip>>;

    // Entries are shared pointers, so a clip may stand in several lists without its audio being
    // copied.
    Clips PatrolClips;
    Clips PlayerDetectedClips;
    Clips AttackClips;
    Clips NoiseAlertClips;
    Clips CheckLastSawPoint;

    // The names match the members exactly, including CheckLastSawPoint, which lacks the "Clips"
    // ending of the others.
    static void Describe(engine::data::Fields<EnemyPhrasesStaticData>& fields) {
        fields.Add("PatrolClips", &EnemyPhrasesStaticData::PatrolClips)
            .Add("PlayerDetectedClips", &EnemyPhrasesStaticData::PlayerDetectedClips)
            .Add("AttackClips", &EnemyPhrasesStaticData::AttackClips)
            .Add("NoiseAlertClips", &EnemyPhrasesStaticData::NoiseAlertClips)
            .Add("CheckLastSawPoint", &EnemyPhrasesStaticData::CheckLastSawPoint);
    }
};

}  // namespace Quorvane::Gameplay::Enemies
