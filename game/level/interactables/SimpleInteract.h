#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/loc/LocalizedString.h"
#include "game/player/IInteractable.h"

namespace Quorvane::Gameplay {

// A drawer, a light switch and the like: a touch plays its feedback sequence.
class SimpleInteract : public engine::Component, public IInteractable {
public:
    void OnStart() override;

    // Looked up on every call, so that it follows the language.
    std::string GetLabel() override;
    void OnHoverEnter() override {}
    void OnHoverExit() override {}
    void OnHoverStay() override {}
    // A sequence already playing is not started again.
    void Interact() override;

    static void Describe(engine::data::Fields<SimpleInteract>& fields) {
        fields.Add("_labelLocalizedString", &SimpleInteract::_labelLocalizedString)
            .Add("_onUsedFeedback", &SimpleInteract::_onUsedFeedback);
    }

private:
    engine::loc::LocalizedString _labelLocalizedString;
    engine::Handle<engine::fx::FeedbackSequence> _onUsedFeedback;
};

}  // namespace Quorvane::Gameplay
