/*
 * Ciphers text by XOR with a repeating key; the constructor leaves an unusable key empty, and
 * EncryptDecrypt throws on that emptiness.
 */
#include "game/persistence/savedata/XorCryptographer.h"

#include <stdexcept>

#include "engine/core/Utf8.h"
#include "game/persistence/savedata/StorageSecrets.h"

namespace Pellrune::Templates::Utils::SaveData {

XorCryptographer::XorCryptographer(std::string encryptionKey) {
    if (StorageSecrets::IsPrintableAscii(encryptionKey, StorageSecrets::EncryptionKeyLength))
        _encryptionKey = engine::Utf8ToUtf16(encryptionKey);
}

std::string XorCryptographer::EncryptDecrypt(const std::string& input) const {
    if (_encryptionKey.empty())
        throw std::runtime_error("the XOR cipher has no valid encryption key (see StorageSecrets)");
    std::u16string units = engine::Utf8ToUtf16(input);
    // Unit 17 meets key unit 1. 'A' (0x41) under a key unit 'b' (0x62) becomes '#' (0x23), and
    // 0x23 ^ 0x62 gives 0x41 again.
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(units[i] ^ _encryptionKey[i % _encryptionKey.size()]);
    return engine::Utf16ToUtf8(units);
}

}  // namespace Pellrune::Templates::Utils::SaveData
