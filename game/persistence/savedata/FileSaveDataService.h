#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/DataFolder.h"
#include "game/persistence/savedata/ICryptographer.h"
#include "game/persistence/savedata/ISaveDataService.h"
#include "game/persistence/savedata/ISerializer.h"
#include "game/persistence/savedata/StorageSecrets.h"

namespace Pellrune::Templates::Utils::SaveData {

// The store as one file per key in the persistent data folder (PersistentDataFolder.h): the record's
// JSON text, XOR-ciphered when `encrypted`, is the whole file. Every call goes to the disk; nothing is
// cached, so two stores over one folder behave as one. Each save replaces the file through a synced
// temporary file, so a crash leaves the old record or the new one.
class FileSaveDataService final : public ISaveDataService {
public:
    // JSON text under the XOR key of `secrets`; without valid secrets (null: the setting is missing)
    // nothing can be ciphered, so an encrypted store then saves nothing and loads the defaults.
    FileSaveDataService(engine::platform::DataFolder persistentDataFolder, const StorageSecrets* secrets,
                        bool encrypted);
    FileSaveDataService(engine::platform::DataFolder persistentDataFolder,
                        std::unique_ptr<ISerializer> serializer,
                        std::unique_ptr<ICryptographer> cryptographer, bool encrypted);

    bool Exists(const std::string& key) override;
    // Failures are logged as errors, never thrown.
    void Delete(const std::string& key) override;
    // Deletes the regular files directly in the folder, leftover temporary files included; subfolders,
    // links and the folder itself stay.
    void DeleteAll() override;

    // The key's file. Only a plain file name is a key: throws std::invalid_argument for an empty key,
    // one with '/', '\' or NUL, ".", "..", or an absolute path.
    std::filesystem::path BuildPath(const std::string& key) const;

protected:
    void SaveRecord(const std::string& key, const RecordSource* data, const SaveCallback& callback) override;
    bool LoadRecord(const std::string& key, RecordTarget& record) override;

private:
    std::unique_ptr<ISerializer> _serializer;
    std::unique_ptr<ICryptographer> _cryptographer;
    bool _encrypted;
    engine::platform::DataFolder _persistentDataFolder;
};

}  // namespace Pellrune::Templates::Utils::SaveData
