/*
 * Decodes WAVE bytes into a clip of float samples. DecodeWav walks the chunks, remembering the
 * format and the data span, and converts only after the walk, so the two chunks may come in either
 * order. ProblemWith then rejects what Samples cannot convert. Failures come back as a
 * WavDecodeError rather than an exception, and ReadWavFile just loads the file's bytes and hands
 * them on.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace engine::audio {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint32_t kHighestRate = 384000;

// Little-endian whatever the host's byte order: bytes 44 AC (hex) give 0xAC44, or 44100. There is
// no bounds check, so callers must make sure that both bytes exist.
std::uint16_t U16(std::span<const std::byte> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(bytes[at]) |
                                      (std::to_integer<unsigned>(bytes[at + 1]) << 8));
}

std::uint32_t U32(std::span<const std::byte> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(U16(bytes, at)) |
           (static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16);
}

bool IsTag(std::span<const std::byte> bytes, std::size_t at, const char (&tag)[5]) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

struct Format {
    std::uint16_t encoding = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
};

// Returns a phrase that completes "it holds ...", or nothing when the format can be decoded.
std::optional<std::string> ProblemWith(const Format& format) {
    if (format.channels != 1 && format.channels != 2)
        return std::to_string(format.channels) + " channels (mono or stereo only)";
    if (format.rate == 0 || format.rate > kHighestRate)
        return "a sample rate of " + std::to_string(format.rate);
    const bool pcm16 = format.encoding == kFormatPcm && format.bits == 16;
    const bool float32 = format.encoding == kFormatFloat && format.bits == 32;
    if (!pcm16 && !float32) {
        return "an unsupported encoding (format " + std::to_string(format.encoding) + ", " +
               std::to_string(format.bits) + " bits; 16-bit PCM or 32-bit float only)";
    }
    return std::nullopt;
}

// Needs a format that ProblemWith accepted, or the width could be 0. An incomplete last sample is
// dropped: 5 bytes of 16-bit data give 2 samples. Stereo samples stay interleaved.
std::vector<float> Samples(const Format& format, std::span<const std::byte> data) {
    const std::size_t width = format.bits / 8;
    std::vector<float> samples(data.size() / width);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (format.encoding == kFormatPcm) {
            // The cast to a signed type restores the sign: 0x8000 becomes -1, and 0x7FFF lands
            // just below 1.
            samples[i] = static_cast<float>(static_cast<std::int16_t>(U16(data, i * width))) / 32768.0f;
        } else {
            const std::uint32_t bits = U32(data, i * width);
            float value = 0.0f;
            std::memcpy(&value, &bits, sizeof value);
            // NaN and infinity become silence, since clamping would let NaN through.
            samples[i] = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
        }
    }
    return samples;
}

}  // namespace

WavResult DecodeWav(std::string name, std::span<const std::byte> bytes) {
    if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE"))
        return WavDecodeError{"not a RIFF WAVE file"};

    std::optional<Format> format;
    std::optional<std::span<const std::byte>> data;
    // A chunk header takes 8 bytes; fewer left over at the end are ignored.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Comparing with the bytes left avoids a sum that could overflow, and makes the subspan
        // and the reads below stay in range.
        if (size > bytes.size() - body)
            return WavDecodeError{"a chunk runs past the end of the file"};
        if (IsTag(bytes, at, "fmt ")) {
            if (size < 16)
                return WavDecodeError{"the format chunk is too short"};
            Format read{U16(bytes, body), U16(bytes, body + 2), U32(bytes, body + 4), U16(bytes, body + 14)};
            // The extensible header names the real encoding in the first two bytes of its sub-format.
            if (read.encoding == kFormatExtensible) {
                // The sub-format starts at offset 24, so reading its first two bytes needs 26.
                if (size < 26)
                    return WavDecodeError{"the extensible format chunk is too short"};
                read.encoding = U16(bytes, body + 24);
            }
            format = read;
        } else if (IsTag(bytes, at, "data")) {
            // Only a view into the caller's bytes; a later data chunk replaces an earlier one.
            data = bytes.subspan(body, size);
        }
        // A 5-byte body at 20 puts the next header at 26. If the last pad byte is absent, this
        // steps past the end and the loop stops.
        at = body + size + (size % 2);  // chunks are padded to even sizes
    }
    if (!format)
        return WavDecodeError{"no format chunk"};
    if (!data)
        return WavDecodeError{"no data chunk"};
    if (auto problem = ProblemWith(*format))
        return WavDecodeError{"it holds " + *problem};
    return AudioClip(std::move(name), format->channels, static_cast<int>(format->rate),
                     Samples(*format, *data));
}

WavResult ReadWavFile(std::string name, const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return WavDecodeError{"the file is missing or cannot be read"};
    // Must outlive the DecodeWav call, which reads it through a span; the clip gets converted
    // samples of its own.
    const std::vector<char> text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return DecodeWav(std::move(name), std::as_bytes(std::span(text)));
}

}  // namespace engine::audio
