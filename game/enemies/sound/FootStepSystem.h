#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "game/framework/sound/SoundMediator.h"

namespace Quorvane::Gameplay::Enemies {

// On a pursuer's animated model: each footstep event of the walking clips plays one of its clips,
// chosen at random, as a one-shot over the steps still sounding.
class FootStepSystem final : public engine::Component, public engine::anim::AnimationEventReceiver {
public:
    static constexpr const char* kOnAnimationFootStepPlay = "OnAnimationFootStepPlay";

    void OnCreate() override;
    void OnAnimationEvent(const engine::anim::AnimationEvent& event) override;

    // Without clips it plays nothing, and says so once.
    void OnAnimationFootStepPlay();

    static void Describe(engine::data::Fields<FootStepSystem>& fields) {
        fields.Add("_footSteps", &FootStepSystem::_footSteps)
            .Add("_audioSource", &FootStepSystem::_audioSource);
    }

private:
    std::vector<Tools::Sound::AudioClipRef> _footSteps;
    engine::Handle<engine::audio::AudioSource> _audioSource;
    bool _warned = false;
};

}  // namespace Quorvane::Gameplay::Enemies
