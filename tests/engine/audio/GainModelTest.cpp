/*
 * Checks the gain of a single voice for a listener at a given distance, with no engine or backend
 * involved. Each case fills a voice state, places the listener and compares one number, in which
 * distance, volume and group gain are multiplied together.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/GainModel.h"

namespace audio_test {
namespace {

using engine::audio::RolloffMode;
using engine::audio::VoiceGain;
using engine::audio::VoiceState;

struct GainCase {
    std::string label;
    float spatialBlend;
    RolloffMode rolloff;
    float minDistance;
    float maxDistance;
    float distance;
    float volume;
    float groupDecibels;
    float expected;
};

class AudioGainTest : public ::testing::TestWithParam<GainCase> {};

TEST_P(AudioGainTest, GainForTheListenerAtADistance) {
    const GainCase& c = GetParam();
    VoiceState voice;
    voice.spatialBlend = c.spatialBlend;
    voice.rolloff = c.rolloff;
    voice.minDistance = c.minDistance;
    voice.maxDistance = c.maxDistance;
    voice.volume = c.volume;
    // Decibels become a factor of 10^(dB / 20), so -6.0206 gives 0.5 and -80 gives 0.0001.
    voice.groupGain = engine::audio::DecibelsToGain(c.groupDecibels);
    // The voice sits away from the origin, so a gain measured from the origin instead of from the
    // voice would fail.
    voice.position = {3.0f, 1.0f, -2.0f};
    const glm::vec3 listener = voice.position + glm::vec3(0.0f, 0.0f, c.distance);

    EXPECT_NEAR(VoiceGain(voice, listener), c.expected, 1e-5f);
}

constexpr RolloffMode kLog = RolloffMode::Logarithmic;
constexpr RolloffMode kLinear = RolloffMode::Linear;

// Logarithmic gain is min / distance, 2 / 4 = 0.5, and stays at 2 / 13 past the maximum. Linear
// gain is (11 - 6) / (11 - 1) = 0.5. A half blend gives 0.5 * 1 + 0.5 * 0.5 = 0.75. With a minimum
// of 4 and a maximum of 1, the distance 8 counts as 4, and 4 / 4 = 1.
INSTANTIATE_TEST_SUITE_P(
    AudioGain, AudioGainTest,
    ::testing::Values(
        // The positional effect sound: min 2, max 13.
        GainCase{"positional_inside_min_distance_is_full", 1, kLog, 2, 13, 1.5f, 1, 0, 1},
        GainCase{"positional_at_the_listener_is_full", 1, kLog, 2, 13, 0, 1, 0, 1},
        GainCase{"logarithmic_halves_at_twice_the_min", 1, kLog, 2, 13, 4, 1, 0, 0.5f},
        GainCase{"logarithmic_at_max", 1, kLog, 2, 13, 13, 1, 0, 2.0f / 13.0f},
        GainCase{"logarithmic_beyond_max_no_quieter_than_at_max", 1, kLog, 2, 13, 40, 1, 0, 2.0f / 13.0f},
        GainCase{"linear_halfway", 1, kLinear, 1, 11, 6, 1, 0, 0.5f},
        GainCase{"linear_beyond_max_is_silent", 1, kLinear, 1, 11, 30, 1, 0, 0},
        GainCase{"flat_ignores_distance", 0, kLog, 1, 500, 1000, 1, 0, 1},
        GainCase{"half_blend_mixes_flat_and_positional", 0.5f, kLog, 2, 13, 4, 1, 0, 0.75f},
        GainCase{"volume_scales", 0, kLog, 1, 500, 0, 0.25f, 0, 0.25f},
        GainCase{"group_decibels_apply", 0, kLog, 1, 500, 0, 1, -6.0206f, 0.5f},
        GainCase{"group_and_distance_multiply", 1, kLog, 2, 13, 4, 0.5f, -6.0206f, 0.125f},
        GainCase{"minus_80_db_is_near_silence", 0, kLog, 1, 500, 0, 1, -80, 0.0001f},
        GainCase{"zero_min_distance_does_not_divide_by_zero", 1, kLog, 0, 10, 0, 1, 0, 1},
        GainCase{"max_below_min_acts_as_min", 1, kLog, 4, 1, 8, 1, 0, 1}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace audio_test
