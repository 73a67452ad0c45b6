#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/TypeRegistry.h"

namespace Pellrune::Templates::Utils::SaveData {

// The keys of both save stores: the XOR key of the save-data store and the password of the earlier
// store's cipher. They are settings, fixed for the life of the stored files (a file reads back only
// under the value that wrote it), and are never logged.
struct StorageSecrets {
    static constexpr std::size_t EncryptionKeyLength = 16;
    static constexpr std::size_t PasswordLength = 11;

    std::string EncryptionKey;
    std::string Password;

    static void Describe(engine::data::Fields<StorageSecrets>& fields) {
        fields.Add("EncryptionKey", &StorageSecrets::EncryptionKey)
            .Add("Password", &StorageSecrets::Password);
    }

    // True for `length` characters from space to tilde (0x20 to 0x7E).
    static bool IsPrintableAscii(std::string_view text, std::size_t length);
    // What is wrong with the record, naming the field but never its value; empty when nothing is.
    std::optional<std::string> Problem() const;
};

}  // namespace Pellrune::Templates::Utils::SaveData
