/*
 * Wraps serialized bytes for enciphered storage and unwraps them in the reverse order.
 */
#include "game/persistence/savegame/StoredText.h"

#include <stdexcept>

#include "engine/crypto/Base64.h"

namespace Utils::SaveGame {

std::string EncipherBytes(std::string_view bytes,
                          Pellrune::Templates::Utils::SaveData::ICryptographer& cryptographer) {
    return cryptographer.Encrypt(engine::crypto::Base64Encode(engine::crypto::BytesOf(bytes)));
}

std::string DecipherBytes(const std::string& text,
                          Pellrune::Templates::Utils::SaveData::ICryptographer& cryptographer) {
    // Decoding reports bad input as an empty optional; throwing keeps that apart from a valid text
    // that holds no bytes.
    const auto bytes = engine::crypto::Base64Decode(cryptographer.Decrypt(text));
    if (!bytes)
        throw std::runtime_error("the deciphered text is not Base64");
    return engine::crypto::TextOf(*bytes);
}

}  // namespace Utils::SaveGame
