#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

// Base64 of RFC 4648: the standard alphabet, "=" padding, no line breaks.
std::string Base64Encode(const Bytes& bytes);

// Strict: empty for a length that is not a multiple of four, a character outside the alphabet, or
// padding anywhere but in the last one or two places. Unused bits of the last group must be zero,
// so every byte string has exactly one text.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace engine::crypto
