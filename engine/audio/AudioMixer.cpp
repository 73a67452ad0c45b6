#include "engine/audio/AudioMixer.h"

namespace engine::audio {

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const auto found = _parameters.find(name);
    if (found == _parameters.end())
        return false;
    found->second = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const auto found = _parameters.find(name);
    if (found == _parameters.end())
        return std::nullopt;
    return found->second;
}

}  // namespace engine::audio
