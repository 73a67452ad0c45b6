#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/enemies/data/EnemyPhrasesStaticData.h"

namespace Quorvane::Gameplay::Enemies {

// A pursuer's voice: speaks its lines on one audio source, quieter when a wall or a floor stands
// between its head and the player's ears. The behaviour states ask for the lines.
class EnemyVoice final : public engine::Component {
public:
    static constexpr float kDefaultPatrolVoiceInterval = 10.0f;

    // Seconds between the patrol and inspection lines; the states read it when they are made.
    float PatrolVoiceInterval() const { return _patrolVoiceInterval; }

    // The pursuer gives the same two at its construction.
    void Construct(engine::Transform& head, engine::Transform& playerListener);

    void PlayPatrolClip();
    void PlayDetectedClip();
    // A uniformly chosen clip of the list on the one source, at the volume of the moment; the line
    // playing on it is cut off. An empty list plays nothing.
    void PlayClip(const EnemyPhrasesStaticData::Clips& clips);
    // 1 in clear line, _wallVolumeReduction through a wall, _floorVolumeReduction through a floor or
    // ceiling (wall or not). 1 while the head or the listener is unknown.
    float GetSoundVolume() const;

    static void Describe(engine::data::Fields<EnemyVoice>& fields) {
        fields.Add("_phrases", &EnemyVoice::_phrases)
            .Add("_audioSource", &EnemyVoice::_audioSource)
            .Add("_wallLayers", &EnemyVoice::_wallLayers)
            .Add("_floorLayers", &EnemyVoice::_floorLayers)
            .Add("_wallVolumeReduction", &EnemyVoice::_wallVolumeReduction)
            .Add("_floorVolumeReduction", &EnemyVoice::_floorVolumeReduction)
            .Add("_head", &EnemyVoice::_head)
            .Add("_playerListener", &EnemyVoice::_playerListener)
            .Add("PatrolVoiceInterval", &EnemyVoice::_patrolVoiceInterval);
    }

private:
    bool InTheWay(engine::LayerMask layers) const;

    std::shared_ptr<const EnemyPhrasesStaticData> _phrases;
    engine::Handle<engine::audio::AudioSource> _audioSource;
    engine::LayerMask _wallLayers;
    engine::LayerMask _floorLayers;
    float _wallVolumeReduction = 0.3f;
    float _floorVolumeReduction = 0.15f;
    engine::Handle<engine::Transform> _head;
    engine::Handle<engine::Transform> _playerListener;
    float _patrolVoiceInterval = kDefaultPatrolVoiceInterval;
    bool _warnedNoSource = false;
};

}  // namespace Quorvane::Gameplay::Enemies
