/*
 * Answers a touch by playing one feedback sequence and looks up its label on demand. A missing
 * sequence is logged once at start.
 */
#include "game/level/interactables/SimpleInteract.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/extensions/LocalizationExtensions.h"

namespace Quorvane::Gameplay {

void SimpleInteract::OnStart() {
    if (!_onUsedFeedback)
        engine::Log::Error("SimpleInteract: '" + GetGameObject().Name() +
                           "' has no feedback sequence; touching it does nothing");
}

std::string SimpleInteract::GetLabel() {
    return Pellrune::Tools::Extensions::LocalizationExtensions::GetLocalizedStringOrEmpty(
        _labelLocalizedString);
}

void SimpleInteract::Interact() {
    // OnStart only logs a missing sequence and leaves the component running, so the handle has to
    // be tested here too.
    engine::fx::FeedbackSequence* feedback = _onUsedFeedback.Get();
    if (feedback && !feedback->IsPlaying())
        feedback->Play();
}

}  // namespace Quorvane::Gameplay
