#pragma once

#include <optional>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Rijndael256.h"

namespace engine::crypto {

// CBC chaining over Rijndael-256 with PKCS7 padding to whole 32-byte blocks (1 to 32 bytes, each
// holding the count; a text of whole blocks gets a full block of padding).
Bytes EncryptCbc(const Rijndael256& cipher, const Rijndael256::Block& iv, const Bytes& plain);

// Empty when the text is not a whole, non-zero number of blocks or its padding is not PKCS7.
std::optional<Bytes> DecryptCbc(const Rijndael256& cipher, const Rijndael256::Block& iv,
                                const Bytes& cipherText);

}  // namespace engine::crypto
