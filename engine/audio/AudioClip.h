#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

// Decoded sound: interleaved float samples in [-1, 1], one or two channels. A clip without samples
// is silent: it plays and ends at once (what a missing or broken file becomes).
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    static std::shared_ptr<const AudioClip> Silent(std::string name);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    // Sample frames per second.
    int Frequency() const { return _frequency; }
    std::size_t Frames() const {
        return _channels > 0 ? _samples.size() / static_cast<std::size_t>(_channels) : 0;
    }
    float Length() const;
    bool IsSilent() const { return _samples.empty(); }
    const std::vector<float>& Samples() const { return _samples; }

private:
    std::string _name;
    int _channels = 1;
    int _frequency = 44100;
    std::vector<float> _samples;
};

}  // namespace engine::audio
