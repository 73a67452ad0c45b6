/*
 * Converts between bytes and hex text so that tests can compare digests as readable strings.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace crypto_test {

inline engine::crypto::Bytes FromHex(std::string_view hex) {
    engine::crypto::Bytes bytes;
    // Takes digits in pairs; an odd last one is ignored, so "abc" gives the single byte ab.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

template <class ByteRange>
std::string ToHex(const ByteRange& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : bytes) {
        // High half first: 0x5b becomes "5b".
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0x0f]);
    }
    return hex;
}

}  // namespace crypto_test
