/*
 * Gives feedback steps their names, their check and their scene data fields. Problem asks Missing
 * for the first fault of a step and wraps it in a full message with the name from KindName; an
 * empty message means the step can run. RegisterFxTypes takes the spellings for the `kind` field
 * from KindName too, so a change there also changes what scene files must say.
 */
#include "engine/fx/FeedbackStep.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Light.h"

namespace engine::fx {

std::string_view KindName(FeedbackStepKind kind) {
    switch (kind) {
        case FeedbackStepKind::None:
            return "None";
        case FeedbackStepKind::Sound:
            return "Sound";
        case FeedbackStepKind::Move:
            return "Move";
        case FeedbackStepKind::Rotate:
            return "Rotate";
        case FeedbackStepKind::Scale:
            return "Scale";
        case FeedbackStepKind::SetActive:
            return "SetActive";
        case FeedbackStepKind::Light:
            return "Light";
        case FeedbackStepKind::CameraShake:
            return "CameraShake";
        case FeedbackStepKind::Haptic:
            return "Haptic";
        case FeedbackStepKind::Wait:
            return "Wait";
    }
    // Reached only by a number outside the enum.
    return "None";
}

namespace {

// What is missing for the step's kind, or null when it can run.
const char* Missing(const FeedbackStep& step) {
    // Checked for every kind, Wait included: the sequence adds these times up and counts on no
    // step starting before the previous one.
    if (step.delay < 0.0f || step.duration < 0.0f)
        return "has a negative delay or duration";
    switch (step.kind) {
        case FeedbackStepKind::None:
            return "has no \"kind\"";  // a kind that is not a name fails in the reader
        case FeedbackStepKind::Sound:
            return step.clip ? nullptr : "needs a \"clip\"";
        case FeedbackStepKind::Move:
        case FeedbackStepKind::Rotate:
        case FeedbackStepKind::Scale:
            // Only the first fault is reported, so a Move with neither field names just the
            // target.
            if (!step.target)
                return "needs a \"target\"";
            return step.to ? nullptr : "needs a value \"to\"";
        case FeedbackStepKind::SetActive:
            return step.target ? nullptr : "needs a \"target\"";
        case FeedbackStepKind::Light:
            // The target is tested first because the component lookup goes through it.
            if (!step.target || !step.target->GetComponent<render::Light>())
                return "needs a \"target\" with a Light";
            // Either value is enough; `||` binds tighter than `?:`, so the condition covers both.
            return step.color || step.intensity ? nullptr : "needs a \"color\" or an \"intensity\"";
        case FeedbackStepKind::CameraShake:
            // The amplitude defaults to 0.1 and passes when left out, but the duration defaults to
            // 0 and has to be given.
            return step.amplitude > 0.0f && step.duration > 0.0f
                       ? nullptr
                       : "needs an \"amplitude\" and a \"duration\"";
        case FeedbackStepKind::Haptic:
            return step.preset ? nullptr : "needs a \"preset\"";
        case FeedbackStepKind::Wait:
            return nullptr;
    }
    return "has an unknown kind";
}

}  // namespace

std::string FeedbackStep::Problem() const {
    const char* missing = Missing(*this);
    if (!missing)
        return {};
    // A Sound without a clip gives "the Sound step needs a "clip"; the sequence skips it". For
    // None the name is left out, giving "the step has no "kind"; ..." instead of "the None step".
    const std::string name = kind == FeedbackStepKind::None ? "" : std::string(KindName(kind)) + " ";
    return "the " + name + "step " + missing + "; the sequence skips it";
}

void FeedbackStep::Describe(data::Fields<FeedbackStep>& fields) {
    // These strings are the keys scene files use, so renaming one breaks the files that have it.
    fields.Add("kind", &FeedbackStep::kind)
        .Add("delay", &FeedbackStep::delay)
        .Add("duration", &FeedbackStep::duration)
        .Add("clip", &FeedbackStep::clip)
        .Add("volume", &FeedbackStep::volume)
        .Add("atPosition", &FeedbackStep::atPosition)
        .Add("target", &FeedbackStep::target)
        .Add("to", &FeedbackStep::to)
        .Add("ease", &FeedbackStep::ease)
        .Add("active", &FeedbackStep::active)
        .Add("color", &FeedbackStep::color)
        .Add("intensity", &FeedbackStep::intensity)
        .Add("amplitude", &FeedbackStep::amplitude)
        .Add("preset", &FeedbackStep::preset);
}

}  // namespace engine::fx
