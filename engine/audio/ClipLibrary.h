#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/data/Resources.h"

namespace engine::audio {

// Clips by resource path, each decoded once. "Sounds/DoorOpen" is Resources/Sounds/DoorOpen.wav, or,
// when there is no such file, the SoundRecipe record Resources/Sounds/DoorOpen.json synthesised at
// load. A clip that is missing or broken is one warning naming the file and then plays as silence.
class ClipLibrary {
public:
    explicit ClipLibrary(data::Resources& resources) : _resources(resources) {}

    // Never null.
    std::shared_ptr<const AudioClip> Load(std::string_view path);
    std::filesystem::path WavFile(std::string_view path) const;

private:
    std::shared_ptr<const AudioClip> Decode(const std::string& path);

    data::Resources& _resources;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
};

}  // namespace engine::audio
