/*
 * Checks both storage keys for exact length and printable characters, reporting only the first
 * that fails.
 */
#include "game/persistence/savedata/StorageSecrets.h"

#include <algorithm>

namespace Pellrune::Templates::Utils::SaveData {

bool StorageSecrets::IsPrintableAscii(std::string_view text, std::size_t length) {
    // Where char is signed, bytes from 0x80 up are negative and fail the lower bound; where it is
    // unsigned, they fail the upper one.
    return text.size() == length &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

std::optional<std::string> StorageSecrets::Problem() const {
    if (!IsPrintableAscii(EncryptionKey, EncryptionKeyLength))
        return "EncryptionKey must be " + std::to_string(EncryptionKeyLength) + " printable ASCII characters";
    if (!IsPrintableAscii(Password, PasswordLength))
        return "Password must be " + std::to_string(PasswordLength) + " printable ASCII characters";
    return std::nullopt;
}

}  // namespace Pellrune::Templates::Utils::SaveData
