/*
 * Speaks a pursuer's lines: a request picks a clip list, one clip is drawn from it, and rays
 * toward the listener decide how loud it starts. The volume is set here once per line, so a
 * pursuer that steps behind a wall in mid-line keeps the earlier loudness.
 */
#include "game/enemies/sound/EnemyVoice.h"

#include <utility>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/framework/extensions/ArrayExtensions.h"

namespace Quorvane::Gameplay::Enemies {

using Pellrune::Tools::Extensions::ArrayExtensions;

void EnemyVoice::Construct(engine::Transform& head, engine::Transform& playerListener) {
    _head = &head;
    _playerListener = &playerListener;
}

void EnemyVoice::PlayPatrolClip() {
    if (_phrases)
        PlayClip(_phrases->PatrolClips);
}

void EnemyVoice::PlayDetectedClip() {
    if (_phrases)
        PlayClip(_phrases->PlayerDetectedClips);
}

void EnemyVoice::PlayClip(const EnemyPhrasesStaticData::Clips& clips) {
    // Checked before the source, so an empty list does not use up the single warning below.
    if (clips.empty())
        return;
    engine::audio::AudioSource* source = _audioSource.Get();
    if (!source) {
        if (!std::exchange(_warnedNoSource, true))
            engine::Log::Warning("EnemyVoice on " + GetGameObject().Name() +
                                 ": no audio source; it is silent");
        return;
    }
    source->SetClip(ArrayExtensions::RandomValue(clips));
    source->SetVolume(GetSoundVolume());
    source->Play();
}

float EnemyVoice::GetSoundVolume() const {
    if (!_head || !_playerListener)
        return 1.0f;
    float volume = InTheWay(_wallLayers) ? _wallVolumeReduction : 1.0f;
    // The floor value replaces the wall value instead of multiplying it: with the defaults, both
    // in the way give 0.15, not 0.3 * 0.15 = 0.045.
    if (InTheWay(_floorLayers))
        volume = _floorVolumeReduction;
    return volume;
}

// A ray from the head to the listener, triggers ignored.
bool EnemyVoice::InTheWay(engine::LayerMask layers) const {
    const glm::vec3 from = _head->Position();
    const glm::vec3 d = _playerListener->Position() - from;
    const float distance = glm::length(d);
    // Head and listener at one point leave no direction, and d / distance would divide by zero.
    if (distance <= 0.0f)
        return false;
    return engine::physics::Physics::Raycast(from, d / distance, distance, layers,
                                             engine::physics::QueryTriggers::Ignore)
        .has_value();
}

}  // namespace Quorvane::Gameplay::Enemies
