#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PlaySettings.h"
#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace engine::audio {

// The sound manager that game code plays short sounds through: three tracks (effects, music,
// interface), each routed to a mixer group, and a pool of audio sources under its own object that
// it reuses once they have stopped and grows when all are busy.
class SoundManager final : public Component {
public:
    // The enabled manager of the running world (the last enabled), or null.
    static SoundManager* Current();

    // The source that plays the clip, or null without a clip.
    AudioSource* Play(std::shared_ptr<const AudioClip> clip, const PlaySettings& settings);

    const std::string& GroupOf(SoundTrack track) const;
    const std::vector<Handle<AudioSource>>& Sources() const { return _sources; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(data::Fields<SoundManager>& fields) {
        fields.Add("_effectsGroup", &SoundManager::_effectsGroup)
            .Add("_musicGroup", &SoundManager::_musicGroup)
            .Add("_interfaceGroup", &SoundManager::_interfaceGroup)
            .Add("_preloadedSources", &SoundManager::_preloadedSources);
    }

private:
    AudioSource& FreeSource();
    AudioSource& NewSource();
    void StopTrack(const std::string& group);
    void Place(AudioSource& source, const PlaySettings& settings);

    std::string _effectsGroup = "Sfx";
    std::string _musicGroup = "Music";
    std::string _interfaceGroup = "UI";
    int _preloadedSources = 4;
    std::vector<Handle<AudioSource>> _sources;
};

}  // namespace engine::audio
