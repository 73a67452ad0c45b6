/*
 * Enciphers text under a password-derived key and packs all that reading needs, except the
 * password, into one Base64 string. Encrypt draws a new salt and initialisation vector for each
 * call and puts them before the ciphertext. Decrypt cuts them off at the same offsets and derives
 * the same key from the stored salt, so both methods must agree on the order and sizes of the
 * parts.
 */
#include "game/persistence/savedata/SimpleCryptographer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/crypto/Base64.h"
#include "engine/crypto/KeyedHash.h"
#include "engine/crypto/Rijndael256Cbc.h"
#include "engine/crypto/SecureRandom.h"

namespace Pellrune::Templates::Utils::SaveData {
namespace {

using engine::crypto::Bytes;
using engine::crypto::Rijndael256;

constexpr std::size_t kSaltSize = 32;
constexpr std::size_t kIvSize = Rijndael256::BlockSize;

// Copies a whole block with no bounds check: at least BlockSize bytes must follow `first`.
Rijndael256::Block ToBlock(Bytes::const_iterator first) {
    Rijndael256::Block block{};
    std::copy_n(first, block.size(), block.begin());
    return block;
}

}  // namespace

std::string SimpleCryptographer::Encrypt(const std::string& input) {
    const Bytes salt = Generate256BitsOfRandomEntropy();
    const Bytes iv = Generate256BitsOfRandomEntropy();
    const Rijndael256 cipher(DeriveKey(salt));
    const Bytes cipherText =
        engine::crypto::EncryptCbc(cipher, ToBlock(iv.begin()), engine::crypto::BytesOf(input));

    Bytes stored = salt;
    stored.insert(stored.end(), iv.begin(), iv.end());
    stored.insert(stored.end(), cipherText.begin(), cipherText.end());
    return engine::crypto::Base64Encode(stored);
}

std::string SimpleCryptographer::Decrypt(const std::string& input) {
    const auto stored = engine::crypto::Base64Decode(input);
    if (!stored)
        throw std::runtime_error("the ciphered text is not Base64");
    const std::size_t header = kSaltSize + kIvSize;
    // One cipher block must follow the 64-byte header, so the shortest accepted input decodes to
    // 96 bytes; 100 bytes fail, as 36 is no multiple of 32. The iterator arithmetic below relies
    // on this check.
    if (stored->size() < header + Rijndael256::BlockSize ||
        (stored->size() - header) % Rijndael256::BlockSize != 0)
        throw std::runtime_error("the ciphered text holds " + std::to_string(stored->size()) +
                                 " bytes, not a salt, an initialisation vector and whole blocks");

    const Bytes salt(stored->begin(), stored->begin() + kSaltSize);
    const Bytes cipherText(stored->begin() + header, stored->end());
    const Rijndael256 cipher(DeriveKey(salt));
    const auto plain = engine::crypto::DecryptCbc(cipher, ToBlock(stored->begin() + kSaltSize), cipherText);
    if (!plain)
        throw std::runtime_error("the padding is invalid: another password, or a damaged text");
    return engine::crypto::TextOf(*plain);
}

engine::crypto::Bytes SimpleCryptographer::Generate256BitsOfRandomEntropy() {
    return engine::crypto::SecureRandomBytes(32);
}

// Keysize counts bits, so 256 / 8 asks for 32 bytes. Another iteration count gives another key and
// makes texts already stored unreadable.
engine::crypto::Bytes SimpleCryptographer::DeriveKey(const engine::crypto::Bytes& salt) const {
    return engine::crypto::Pbkdf2HmacSha1(_password, salt, DerivationIterations, Keysize / 8);
}

}  // namespace Pellrune::Templates::Utils::SaveData
