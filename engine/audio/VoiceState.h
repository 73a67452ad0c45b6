#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::audio {

// A voice is one playing clip on a backend: a source's main clip or one of its one-shots.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

enum class RolloffMode { Logarithmic, Linear };

// Everything a backend needs to render a voice; pushed when it starts and again every frame.
struct VoiceState {
    std::string group;       // the mixer group it is routed to
    float groupGain = 1.0f;  // that group's linear gain now
    float volume = 1.0f;     // the source's volume times the one-shot's scale
    float fade = 1.0f;       // 0..1 while fading in
    float pitch = 1.0f;
    bool loop = false;
    float spatialBlend = 0.0f;  // 0 flat .. 1 positional
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    RolloffMode rolloff = RolloffMode::Logarithmic;
    glm::vec3 position{0.0f};
    float stereoPan = 0.0f;  // -1 left .. 1 right, for the flat part
    // Kept for backends that can use them; neither of ours renders these.
    int priority = 128;
    float dopplerLevel = 1.0f;
    float reverbZoneMix = 1.0f;
    float spread = 0.0f;
    bool bypassEffects = false;
};

// The ear: where positional voices are heard from.
struct ListenerState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine::audio
