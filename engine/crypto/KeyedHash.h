#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

// HMAC-SHA-256 (RFC 2104) of `message` under `key`.
std::array<std::uint8_t, 32> HmacSha256(std::string_view key, std::string_view message);

// PBKDF2 (RFC 8018, formerly RFC 2898) with HMAC-SHA1: `length` bytes of key from a password.
Bytes Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations, std::size_t length);

}  // namespace engine::crypto
