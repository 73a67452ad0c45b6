/*
 * Builds decoded clips, cut to whole frames, and works out their length in seconds.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine::audio {

// Frames() rounds down: 7 samples on 2 channels make 3 frames, so 6 samples are kept.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels), _frequency(frequency), _samples(std::move(samples)) {
    // A trailing part frame cannot be played.
    if (_channels > 0)
        _samples.resize(Frames() * static_cast<std::size_t>(_channels));
}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name) {
    return std::make_shared<const AudioClip>(std::move(name), 1, 44100, std::vector<float>{});
}

float AudioClip::Length() const {
    return _frequency > 0 ? static_cast<float>(Frames()) / static_cast<float>(_frequency) : 0.0f;
}

}  // namespace engine::audio
