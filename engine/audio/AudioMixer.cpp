/*
 * Holds decibel parameters and turns them into the linear gain of a group by walking up its
 * parents. SetFloat changes a stored value and GroupGain reads it afresh on each call, so a change
 * counts from the next call. Faults in the group data are logged once at creation but stop
 * nothing, so the walk copes with them itself.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/GainModel.h"
#include "engine/audio/LastEnabled.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

LastEnabled<AudioMixer>& Mixers() {
    static LastEnabled<AudioMixer> mixers;
    return mixers;
}

}  // namespace

AudioMixer* AudioMixer::Current() {
    return Mixers().Current();
}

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

// Multiplies the gains from the group up to its root: a group at 0.5 under a parent at 0.8 gives
// 0.4. An unknown parent ends the walk and keeps the gain gathered so far.
float AudioMixer::GroupGain(std::string_view group) const {
    if (group.empty()) {
        if (!_groups.contains(kMasterGroup))
            return 1.0f;
        group = kMasterGroup;
    }
    float gain = 1.0f;
    // A parent loop in the data was reported at creation; the walk stops after every group once.
    std::string_view name = group;
    for (std::size_t step = 0; !name.empty() && step <= _groups.size(); ++step) {
        const auto found = _groups.find(name);
        if (found == _groups.end()) {
            if (_warnedGroups.emplace(name).second) {
                Log::Warning("AudioMixer on '" + GetGameObject().Name() + "': no group '" +
                             std::string(name) + "'; what is routed to it plays at full gain");
            }
            break;
        }
        // A parameter that is empty or not exposed yields no value and leaves the gain as it is.
        if (const auto decibels = GetFloat(found->second.parameter))
            gain *= DecibelsToGain(*decibels);
        name = found->second.parent;
    }
    return gain;
}

void AudioMixer::OnCreate() {
    CheckGroups();
}

void AudioMixer::OnEnable() {
    Mixers().Add(*this);
}

void AudioMixer::OnDisable() {
    Mixers().Remove(*this);
}

void AudioMixer::CheckGroups() const {
    const std::string owner = "AudioMixer on '" + GetGameObject().Name() + "': group '";
    for (const auto& [name, group] : _groups) {
        if (!group.parameter.empty() && !_parameters.contains(group.parameter))
            Log::Error(owner + name + "' is driven by '" + group.parameter + "', which is not exposed");
        if (!group.parent.empty() && !_groups.contains(group.parent))
            Log::Error(owner + name + "' has the unknown parent '" + group.parent + "'");
        std::string_view parent = group.parent;
        // The name test finds loops through this group; the step limit finds loops it merely leads
        // into. With three groups where A's parent is B, B's is C and C's is B, the walk from A
        // never meets A again and is stopped at step 4.
        for (std::size_t step = 0; !parent.empty(); ++step) {
            if (parent == name || step > _groups.size()) {
                Log::Error(owner + name + "' has a loop among its parents");
                break;
            }
            const auto found = _groups.find(parent);
            parent = found == _groups.end() ? std::string_view() : std::string_view(found->second.parent);
        }
    }
}

}  // namespace engine::audio
