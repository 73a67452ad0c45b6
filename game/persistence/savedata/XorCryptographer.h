#pragma once

#include <string>

#include "game/persistence/savedata/ICryptographer.h"

namespace Pellrune::Templates::Utils::SaveData {

// The save-data store's cipher: UTF-16 unit i of the text XOR unit (i mod 16) of the key. The key's
// units lie below 0x80, so ASCII stays ASCII and surrogate halves stay halves: any text survives the
// round trip through UTF-8, and ciphering twice gives it back.
class XorCryptographer final : public ICryptographer {
public:
    // A key that is not StorageSecrets::EncryptionKeyLength printable ASCII characters (a missing
    // setting) leaves the cipher refusing to work, so nothing is stored or read under a wrong key.
    explicit XorCryptographer(std::string encryptionKey);

    std::string Encrypt(const std::string& input) override { return EncryptDecrypt(input); }
    std::string Decrypt(const std::string& input) override { return EncryptDecrypt(input); }

private:
    std::string EncryptDecrypt(const std::string& input) const;

    std::u16string _encryptionKey;
};

}  // namespace Pellrune::Templates::Utils::SaveData
