/*
 * Wraps OpenSSL's one-call HMAC and PBKDF2 functions and turns their failure results into
 * std::runtime_error, so a caller gets a complete digest or key or none at all.
 */
#include "engine/crypto/KeyedHash.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace engine::crypto {

std::array<std::uint8_t, 32> HmacSha256(std::string_view key, std::string_view message) {
    std::array<std::uint8_t, 32> digest{};
    unsigned int length = 0;
    // A null result means failure. The length is compared as well, so a digest that did not fill
    // all 32 bytes is refused.
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(),
              &length) ||
        length != digest.size())
        throw std::runtime_error("HMAC-SHA-256 failed");
    return digest;
}

Bytes Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations, std::size_t length) {
    Bytes key(length);
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                                static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                                key.data()))
        throw std::runtime_error("PBKDF2-HMAC-SHA1 failed");
    return key;
}

}  // namespace engine::crypto
