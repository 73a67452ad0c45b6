#pragma once

#include <string>

#include "engine/crypto/Bytes.h"
#include "game/persistence/savedata/ICryptographer.h"

namespace Pellrune::Templates::Utils::SaveData {

// The password cipher of the earlier save-game store. Its text is the Base64 of a random salt
// (32 bytes), a random initialisation vector (32 bytes) and the Rijndael-256 CBC ciphertext of the
// UTF-8 input, under a key derived from the password and the salt. The password is a setting: a
// text reads back only under the password that wrote it.
class SimpleCryptographer final : public ICryptographer {
public:
    static constexpr int Keysize = 256;  // bits of the derived key
    static constexpr int DerivationIterations = 1000;

    explicit SimpleCryptographer(std::string password) : _password(std::move(password)) {}

    std::string Encrypt(const std::string& input) override;
    // Throws std::runtime_error for a text that is not Base64, too short, not whole blocks, or whose
    // padding is wrong (what another password or a damaged text almost always gives).
    std::string Decrypt(const std::string& input) override;

    static engine::crypto::Bytes Generate256BitsOfRandomEntropy();

private:
    engine::crypto::Bytes DeriveKey(const engine::crypto::Bytes& salt) const;

    std::string _password;
};

}  // namespace Pellrune::Templates::Utils::SaveData
