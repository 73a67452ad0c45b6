/*
 * Turns decibels, distance and voice settings into linear gain factors, which VoiceGain multiplies
 * into one.
 */
#include "engine/audio/GainModel.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

// A zero minimum distance would divide by zero at the listener's own position.
constexpr float kSmallestDistance = 0.001f;

}  // namespace

float DecibelsToGain(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

float DistanceAttenuation(RolloffMode rolloff, float distance, float minDistance, float maxDistance) {
    const float nearest = std::max(minDistance, kSmallestDistance);
    const float farthest = std::max(maxDistance, nearest);
    if (distance <= nearest)
        return 1.0f;
    if (rolloff == RolloffMode::Linear) {
        // A minimum of 5 with a maximum of 2 makes both 5; the gain then drops straight to 0, and
        // the division below never sees a zero span.
        if (farthest <= nearest)
            return 0.0f;
        return std::clamp(1.0f - (distance - nearest) / (farthest - nearest), 0.0f, 1.0f);
    }
    // With limits 1 and 500, distance 10 gives 0.1 and distance 1000 gives 0.002.
    return nearest / std::min(distance, farthest);
}

float VoiceGain(const VoiceState& voice, const glm::vec3& listener) {
    const float blend = std::clamp(voice.spatialBlend, 0.0f, 1.0f);
    const float attenuation = DistanceAttenuation(voice.rolloff, glm::distance(voice.position, listener),
                                                  voice.minDistance, voice.maxDistance);
    // Blend 0.5 with attenuation 0.2 gives 0.5 + 0.1 = 0.6.
    const float spatial = (1.0f - blend) + blend * attenuation;
    return spatial * voice.volume * std::clamp(voice.fade, 0.0f, 1.0f) * voice.groupGain;
}

}  // namespace engine::audio
