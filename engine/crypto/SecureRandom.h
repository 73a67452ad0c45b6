#pragma once

#include <cstddef>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

// `count` bytes from the system's cryptographically secure generator (OpenSSL's); throws
// std::runtime_error when it cannot deliver them.
Bytes SecureRandomBytes(std::size_t count);

}  // namespace engine::crypto
