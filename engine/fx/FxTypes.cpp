/*
 * Registers with the data registry what scene files need to describe effects: the enums, the step
 * record and the two components. Easing and step kind names come from the functions that also give
 * them elsewhere, so one spelling serves both.
 */
#include "engine/fx/FxTypes.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/fx/FeedbackSequence.h"
#include "engine/fx/FeedbackStep.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/tween/Ease.h"

namespace engine::fx {

void RegisterFxTypes(data::TypeRegistry& types) {
    // Steps name their easing curve as the tween module spells it ("OutQuad").
    std::vector<std::pair<std::string, tween::Ease>> eases;
    // Relies on the easing values running from 0 to kEaseCount - 1 without gaps.
    for (int index = 0; index < tween::kEaseCount; ++index) {
        const auto ease = static_cast<tween::Ease>(index);
        eases.emplace_back(std::string(tween::EaseName(ease)), ease);
    }
    types.Enum<tween::Ease>(std::move(eases));

    std::vector<std::pair<std::string, FeedbackStepKind>> kinds;
    // None is left out, so a file cannot name it and a step is None only when its kind was never
    // set. A new kind must be added here before files can use it.
    for (const FeedbackStepKind kind :
         {FeedbackStepKind::Sound, FeedbackStepKind::Move, FeedbackStepKind::Rotate, FeedbackStepKind::Scale,
          FeedbackStepKind::SetActive, FeedbackStepKind::Light, FeedbackStepKind::CameraShake,
          FeedbackStepKind::Haptic, FeedbackStepKind::Wait}) {
        kinds.emplace_back(std::string(KindName(kind)), kind);
    }
    types.Enum<FeedbackStepKind>(std::move(kinds));
    types.Enum<EmitterStopAction>({{"None", EmitterStopAction::None},
                                   {"Disable", EmitterStopAction::Disable},
                                   {"Destroy", EmitterStopAction::Destroy}});

    types.Record<FeedbackStep>("FeedbackStep");
    types.Component<FeedbackSequence>("FeedbackSequence");
    types.Component<ParticleEmitter>("ParticleEmitter");
}

}  // namespace engine::fx
