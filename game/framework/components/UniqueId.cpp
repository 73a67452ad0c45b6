/*
 * Builds identifiers from a scene name and a random GUID. GenerateId replaces Id on each call,
 * while NewGuid touches no component and draws from a generator shared by the process.
 */
#include "game/framework/components/UniqueId.h"

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Quorvane::Tools {

void UniqueId::GenerateId() {
    const engine::Scene* scene = GetGameObject().GetScene();
    // An object without a scene gets an Id that begins with the underscore.
    Id = (scene ? scene->Name() : std::string()) + "_" + NewGuid();
}

std::string UniqueId::NewGuid() {
    // One generator for the process, seeded from the system's random source.
    static std::mt19937_64 generator{[] {
        std::random_device source;
        std::seed_seq seed{source(), source(), source(), source(), source(), source(), source(), source()};
        return std::mt19937_64(seed);
    }()};
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        // Two 64-bit draws fill the 16 bytes, lowest byte first.
        const std::uint64_t draw = generator();
        for (std::size_t j = 0; j < 8; ++j)
            bytes[i + j] = static_cast<std::uint8_t>(draw >> (8 * j));
    }
    // The low four bits stay random: 0xab becomes 0x4b.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    // Keeps six random bits: 0xff becomes 0xbf, so this digit is 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0f]);
    }
    return text;
}

}  // namespace Quorvane::Tools
