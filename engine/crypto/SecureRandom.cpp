/*
 * Lets OpenSSL fill a buffer of the requested size; a result other than 1 throws, so unfilled
 * bytes are never returned.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace engine::crypto {

Bytes SecureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("the secure random generator failed");
    return bytes;
}

}  // namespace engine::crypto
