/*
 * Answers animation events by name and plays a random footstep clip for the matching one; other
 * events pass without effect.
 */
#include "game/enemies/sound/FootStepSystem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/extensions/ArrayExtensions.h"

namespace Quorvane::Gameplay::Enemies {

using Pellrune::Tools::Extensions::ArrayExtensions;

// Left empty, the source is the one on the same object.
void FootStepSystem::OnCreate() {
    if (!_audioSource)
        _audioSource = GetGameObject().GetComponent<engine::audio::AudioSource>();
}

void FootStepSystem::OnAnimationEvent(const engine::anim::AnimationEvent& event) {
    if (event.name == kOnAnimationFootStepPlay)
        OnAnimationFootStepPlay();
}

void FootStepSystem::OnAnimationFootStepPlay() {
    engine::audio::AudioSource* source = _audioSource.Get();
    if (_footSteps.empty() || !source) {
        // One flag covers both causes, so only the first failure is logged. With clips and source
        // both missing, the source is the one named.
        if (!std::exchange(_warned, true))
            engine::Log::Warning("FootStepSystem on " + GetGameObject().Name() + ": " +
                                 (source ? "no footstep clips" : "no audio source") +
                                 "; its steps are silent");
        return;
    }
    // The check above guarantees at least one clip to draw from.
    source->PlayOneShot(ArrayExtensions::RandomValue(_footSteps));
}

}  // namespace Quorvane::Gameplay::Enemies
