#pragma once

#include <string>

namespace Pellrune::Templates::Utils::SaveData {

// Turns a text into its ciphered text and back. Texts are UTF-8; a cipher that fails throws
// std::runtime_error with the reason, and its callers catch it.
class ICryptographer {
public:
    virtual ~ICryptographer() = default;
    virtual std::string Encrypt(const std::string& input) = 0;
    virtual std::string Decrypt(const std::string& input) = 0;
};

}  // namespace Pellrune::Templates::Utils::SaveData
