#pragma once

#include <glm/glm.hpp>

#include "engine/audio/VoiceState.h"

namespace engine {
class Transform;
}

namespace engine::audio {

enum class SoundTrack { Effects, Music, Interface };

// How the sound manager plays one clip. The defaults are a flat effect at full volume.
struct PlaySettings {
    SoundTrack track = SoundTrack::Effects;
    float volume = 1.0f;
    float spatialBlend = 0.0f;  // 0 flat .. 1 positional
    glm::vec3 location{0.0f};   // world position; the offset from attachTo when attached
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    RolloffMode rolloff = RolloffMode::Logarithmic;
    float pitch = 1.0f;
    bool loop = false;
    int priority = 128;
    float dopplerLevel = 1.0f;
    float reverbZoneMix = 1.0f;
    float spread = 0.0f;
    float delay = 0.0f;       // seconds of real time before it starts
    float fadeIn = 0.0f;      // seconds of rising from silence
    bool persistent = false;  // survives scene loads
    bool solo = false;        // stops the other sounds of its track first
    bool bypassEffects = false;
    float stereoPan = 0.0f;         // -1 left .. 1 right
    Transform* attachTo = nullptr;  // follows this transform while it plays
};

}  // namespace engine::audio
