#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Ease.h"

namespace engine::audio {
class AudioClip;
}

namespace engine::fx {

// What one step of a feedback sequence does.
enum class FeedbackStepKind : std::uint8_t {
    None,         // not set: a data error
    Sound,        // plays `clip` at `volume`, flat or (with `atPosition`) at the sequence's position
    Move,         // tweens the target's local position `to`
    Rotate,       // tweens the target's local rotation `to` (Euler degrees)
    Scale,        // tweens the target's local scale `to`
    SetActive,    // switches the target object on or off (`active`)
    Light,        // tweens the target's Light to `color` and/or `intensity`
    CameraShake,  // shakes the main camera's position by `amplitude` over the duration
    Haptic,       // plays the haptic `preset`
    Wait,         // only holds the sequence for its duration
};

std::string_view KindName(FeedbackStepKind kind);

// One timed step of a feedback sequence, as scene data. Only the fields its kind reads matter.
struct FeedbackStep {
    FeedbackStepKind kind = FeedbackStepKind::None;
    float delay = 0.0f;     // seconds after the previous step has ended
    float duration = 0.0f;  // seconds the step lasts (a tween's or shake's length)

    std::shared_ptr<const audio::AudioClip> clip;
    float volume = 1.0f;
    bool atPosition = false;

    Handle<GameObject> target;
    std::optional<glm::vec3> to;
    tween::Ease ease = tween::kDefaultEase;
    bool active = true;
    std::optional<glm::vec4> color;
    std::optional<float> intensity;
    float amplitude = 0.1f;
    std::optional<platform::HapticPreset> preset;

    // What keeps the step from running, as a whole message, or empty. The data reader logs it at the
    // step's place in the file and leaves the step out.
    std::string Problem() const;

    static void Describe(data::Fields<FeedbackStep>& fields);
};

}  // namespace engine::fx
