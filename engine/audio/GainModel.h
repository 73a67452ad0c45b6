#pragma once

#include <glm/glm.hpp>

#include "engine/audio/VoiceState.h"

namespace engine::audio {

// The one gain model both backends render with, so what tests read from the null backend is
// what the speakers get.

// 10^(dB/20): 0 dB is 1, -6.02 dB is 0.5, -80 dB is 0.0001.
float DecibelsToGain(float decibels);

// Distance attenuation, 1 within minDistance. Logarithmic: minDistance / distance, with the distance
// held at maxDistance beyond it; linear: falls from 1 at minDistance to 0 at maxDistance.
float DistanceAttenuation(RolloffMode rolloff, float distance, float minDistance, float maxDistance);

// The voice's gain for a listener at `listener`: attenuation mixed by the spatial blend with the
// flat gain 1, times volume, fade and group gain.
float VoiceGain(const VoiceState& voice, const glm::vec3& listener);

}  // namespace engine::audio
