#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace engine::audio {

// A group of the mixer that sources are routed to. Its gain is the exposed parameter it names (in
// decibels; none is 0 dB) times its parent's gain.
struct AudioMixerGroup {
    std::string parent;
    std::string parameter;

    static void Describe(data::Fields<AudioMixerGroup>& fields) {
        fields.Add("parent", &AudioMixerGroup::parent).Add("parameter", &AudioMixerGroup::parameter);
    }
};

// A mixer with exposed parameters in decibels ("MusicVolume", "SfxVolume") and groups driven by
// them ("Master", "Music", "Sfx", "UI"); both come from data. The mixer enabled last is the one
// sources are heard through.
class AudioMixer final : public Component {
public:
    static constexpr const char* kMasterGroup = "Master";

    static AudioMixer* Current();

    // False when the mixer exposes no parameter of that name.
    bool SetFloat(std::string_view name, float decibels);
    std::optional<float> GetFloat(std::string_view name) const;
    const std::map<std::string, float, std::less<>>& Parameters() const { return _parameters; }
    const std::map<std::string, AudioMixerGroup, std::less<>>& Groups() const { return _groups; }

    // The linear gain of a group now; the empty name is the master group. An unknown group is
    // warned about once and plays at full gain.
    float GroupGain(std::string_view group) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(data::Fields<AudioMixer>& fields) {
        fields.Add("_parameters", &AudioMixer::_parameters).Add("_groups", &AudioMixer::_groups);
    }

private:
    void CheckGroups() const;

    std::map<std::string, float, std::less<>> _parameters;
    std::map<std::string, AudioMixerGroup, std::less<>> _groups;
    mutable std::set<std::string, std::less<>> _warnedGroups;
};

}  // namespace engine::audio
