/*
 * Shared ground for the save-data tests: fixed secrets, raw file access, a sample record and a
 * fixture with a ciphering store in a temporary folder. Tests save through the store and can look
 * at the same file through File and ReadBytes, or compute the expected bytes with XorWithKey.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/persistence/records/AnalyticsData.h"
#include "game/persistence/savedata/FileSaveDataService.h"
#include "game/persistence/savedata/PersistentDataFolder.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace persistence_test {

using Pellrune::Templates::Utils::SaveData::FileSaveDataService;
using Pellrune::Templates::Utils::SaveData::StorageSecrets;
using Quorvane::Data::AnalyticsData;

// Expected values in the cipher tests rest on the encryption key being 16 ASCII characters.
inline const StorageSecrets Secrets{"k7Q#vM2p!Lx9&dRw", "Tz4@hN8qW%e"};

inline const std::string LoadFailure = "Ошибка при загрузке или расшифровке файла: ";
inline const std::string SaveFailure = "Ошибка при сохранении файла: ";

// A file that cannot be opened reads as empty text, so this does not tell a missing file from an
// empty one.
inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces earlier contents, and the temporary stream closes the file by the end of the statement.
// The parent folder must exist.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Byte i XOR key byte i mod 16: the stored form of an ASCII text.
inline std::string XorWithKey(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(out[i] ^ Secrets.EncryptionKey[i % Secrets.EncryptionKey.size()]);
    return out;
}

// Each field differs from a new record's, so a field lost on the way shows in a comparison. The
// session count also sets the length of the JSON text.
inline AnalyticsData SomeRecord(int sessions) {
    AnalyticsData data;
    data.IsRated = true;
    data.NextTimeToAskRateUs = 9;
    data.SessionCount = sessions;
    data.TotalPlaytime = 125;
    data.RegistrationDay = *engine::platform::DateTime::FromParts(2025, 3, 14, 15, 9, 26, 5'358'979,
                                                                  engine::platform::DateTimeKind::Utc);
    return data;
}

// A data folder with the saves folder in it and a ciphering store over the saves folder.
class SaveFolderFixture {
protected:
    // The order of these members matters: each is built from the ones before it, and the temporary
    // folder is destroyed last.
    test_support::TempFolder temp;
    engine::platform::DataFolder dataFolder{temp.Path() / "data"};
    engine::platform::DataFolder saves =
        Pellrune::Templates::Utils::SaveData::PersistentDataFolder(dataFolder);
    FileSaveDataService store{saves, &Secrets, true};

    std::filesystem::path File(const std::string& key) const { return saves.Path() / key; }
};

}  // namespace persistence_test
