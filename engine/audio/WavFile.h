#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

// Reads RIFF WAVE data: 16-bit integer or 32-bit float PCM, mono or stereo. The error text says
// what is wrong, for a warning that names the file.
struct WavDecodeError {
    std::string reason;
};
using WavResult = std::variant<AudioClip, WavDecodeError>;

WavResult DecodeWav(std::string name, std::span<const std::byte> bytes);
WavResult ReadWavFile(std::string name, const std::filesystem::path& file);

}  // namespace engine::audio
