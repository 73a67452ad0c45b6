#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/TypeRegistry.h"
#include "game/player/FPSController.h"
#include "game/player/feedback/FootstepsStaticData.h"

namespace Quorvane::Gameplay {

// Plays a step sound for the floor under the player whenever the controller reports a footstep,
// at most once per `_walkStepInterval` seconds of game time, so none while the game is paused.
class FootstepPlayer final : public engine::Component {
public:
    void OnStart() override;
    void OnDestroy() override;

    static void Describe(engine::data::Fields<FootstepPlayer>& fields) {
        fields.Add("_walkStepInterval", &FootstepPlayer::_walkStepInterval)
            .Add("_footstepsStaticDatas", &FootstepPlayer::_footstepsStaticDatas)
            .Add("_audioSource", &FootstepPlayer::_audioSource)
            .Add("_fpsController", &FootstepPlayer::_fpsController);
    }

private:
    void BuildFootstepsConfigs();
    void OnFootstepped(const std::string& tag);
    std::string Owner() const;

    float _walkStepInterval = 0.5f;
    std::vector<std::shared_ptr<const FootstepsStaticData>> _footstepsStaticDatas;
    engine::Handle<engine::audio::AudioSource> _audioSource;
    engine::Handle<FPSController> _fpsController;
    // Game time, which is kept in double precision, so the spacing does not drift in long sessions.
    double _nextStepTime = 0.0;
    // By floor tag: the name of each entry's ground kind.
    std::map<std::string, std::shared_ptr<const FootstepsStaticData>, std::less<>> _footstepsConfigs;
    engine::Event<const std::string&>::Token _footstepToken = 0;
};

}  // namespace Quorvane::Gameplay
