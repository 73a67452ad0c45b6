#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace engine::audio {

// A mixer with exposed parameters in decibels ("MusicVolume", "SfxVolume"); the parameters and
// their start values come from scene data.
class AudioMixer final : public Component {
public:
    // False when the mixer exposes no parameter of that name.
    bool SetFloat(std::string_view name, float decibels);
    std::optional<float> GetFloat(std::string_view name) const;
    const std::map<std::string, float, std::less<>>& Parameters() const { return _parameters; }

    static void Describe(data::Fields<AudioMixer>& fields) {
        fields.Add("_parameters", &AudioMixer::_parameters);
    }

private:
    std::map<std::string, float, std::less<>> _parameters;
};

}  // namespace engine::audio
