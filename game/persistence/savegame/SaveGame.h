#pragma once

#include <any>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "game/persistence/records/RecordFields.h"
#include "game/persistence/savedata/ICryptographer.h"
#include "game/persistence/savegame/SaveGamePath.h"
#include "game/persistence/savegame/TextEncoding.h"
#include "game/persistence/savegame/serializers/ISaveGameSerializer.h"

namespace Utils::SaveGame {

// The earlier save-game store: a record per identifier as one file in a base folder, through an
// exchangeable serializer and, with `encode`, the cipher of its Base64. The game only reads it, once,
// to take over what earlier versions stored (EarlierAnalyticsData.h).
//
// An identifier is a plain file name, always joined to the base folder: one with a separator, "."
// or ".." names nothing, is logged and touches no file. An empty identifier is an argument error
// (std::invalid_argument naming "identifier") that reaches the caller. Saves replace the file by a
// temporary file and a rename, so a failed save leaves the old file whole.
class SaveGame {
public:
    using ICryptographer = Pellrune::Templates::Utils::SaveData::ICryptographer;
    using ISaveGameSerializer = Serializers::ISaveGameSerializer;
    template <class T>
    static constexpr bool IsRecord = Pellrune::Templates::Utils::SaveData::Record<T>;

    // --- Settings. Reading the serializer or the cryptographer while it holds nothing makes one of
    // the initial kind: a SaveGameJsonSerializer, a SimpleCryptographer under the password.
    static std::shared_ptr<ISaveGameSerializer> Serializer();
    static void SetSerializer(std::shared_ptr<ISaveGameSerializer> serializer);
    static std::shared_ptr<ICryptographer> Cryptographer();
    static void SetCryptographer(std::shared_ptr<ICryptographer> cryptographer);
    static TextEncoding DefaultEncoding();  // UTF-8 with its byte-order mark
    static void SetDefaultEncoding(TextEncoding encoding);
    static bool Encode();  // false
    static void SetEncode(bool encode);
    static SaveGamePath SavePath();  // PersistentDataPath
    static void SetSavePath(SaveGamePath path);
    static bool LogError();  // false; nothing reads it
    static void SetLogError(bool logError);

    // Set once at start-up: the password of the initial cryptographer (a setting, never built in; a
    // cryptographer made under another password is dropped), and where the base folders lie.
    static void SetPassword(std::string password);
    static void SetFolder(SaveGamePath path, std::filesystem::path folder);

    // (value, identifier) after each save and each load, failed ones too; not after a load that
    // found no file.
    inline static engine::Event<const std::any&, const std::string&> SavedEvent;
    inline static engine::Event<const std::any&, const std::string&> LoadedEvent;

    // The file of an identifier: the base folder of `path` joined with it. Throws std::runtime_error
    // for an identifier that is not a plain file name, or a base folder that is not set.
    static std::filesystem::path FilePath(std::string_view identifier, SaveGamePath path);

    // True when a file or a folder bears the identifier.
    static bool Exists(std::string_view identifier) { return Exists(identifier, SavePath()); }
    static bool Exists(std::string_view identifier, SaveGamePath path);

    // --- Load: the stored record, or `defaultValue` when there is none (a warning) or it cannot be
    // read (an error). The forms without a default use T's own.
    template <class T>
    static T Load(std::string_view identifier, T defaultValue, bool encode,
                  std::shared_ptr<ISaveGameSerializer> serializer,
                  std::shared_ptr<ICryptographer> cryptographer, std::optional<TextEncoding> encoding,
                  SaveGamePath path) {
        return TryLoad<T>(identifier, defaultValue, encode, std::move(serializer), std::move(cryptographer),
                          encoding, path)
            .value_or(std::move(defaultValue));
    }

    // Load that tells a record that was read from none: nothing when no file bears the identifier,
    // it holds "null" or it cannot be read. The log lines and LoadedEvent are Load's (the event
    // carries `defaultValue` where nothing was read).
    template <class T>
    static std::optional<T> TryLoad(std::string_view identifier, const T& defaultValue, bool encode,
                                    std::shared_ptr<ISaveGameSerializer> serializer,
                                    std::shared_ptr<ICryptographer> cryptographer,
                                    std::optional<TextEncoding> encoding, SaveGamePath path);
    template <class T>
    static std::optional<T> TryLoad(std::string_view identifier, bool encode) {
        return TryLoad<T>(identifier, T{}, encode, Serializer(), Cryptographer(), DefaultEncoding(),
                          SavePath());
    }

    template <class T>
    static T Load(std::string_view identifier) {
        return Load<T>(identifier, T{});
    }
    template <class T>
    static T Load(std::string_view identifier, T defaultValue) {
        return Load<T>(identifier, std::move(defaultValue), Encode(), Serializer(), Cryptographer(),
                       DefaultEncoding(), SavePath());
    }
    template <class T>
    static T Load(std::string_view identifier, bool encode) {
        return Load<T>(identifier, T{}, encode);
    }
    template <class T>
    static T Load(std::string_view identifier, std::shared_ptr<ISaveGameSerializer> serializer) {
        return Load<T>(identifier, T{}, std::move(serializer));
    }
    template <class T>
    static T Load(std::string_view identifier, std::shared_ptr<ICryptographer> cryptographer) {
        return Load<T>(identifier, T{}, std::move(cryptographer));
    }
    template <class T>
    static T Load(std::string_view identifier, TextEncoding encoding) {
        return Load<T>(identifier, T{}, encoding);
    }
    template <class T>
    static T Load(std::string_view identifier, SaveGamePath path) {
        return Load<T>(identifier, T{}, path);
    }
    template <class T>
    static T Load(std::string_view identifier, T defaultValue, bool encode) {
        return Load<T>(identifier, std::move(defaultValue), encode, Serializer(), Cryptographer(),
                       DefaultEncoding(), SavePath());
    }
    template <class T>
    static T Load(std::string_view identifier, T defaultValue,
                  std::shared_ptr<ISaveGameSerializer> serializer) {
        return Load<T>(identifier, std::move(defaultValue), Encode(), std::move(serializer), Cryptographer(),
                       DefaultEncoding(), SavePath());
    }
    template <class T>
    static T Load(std::string_view identifier, T defaultValue,
                  std::shared_ptr<ICryptographer> cryptographer) {
        return Load<T>(identifier, std::move(defaultValue), Encode(), Serializer(), std::move(cryptographer),
                       DefaultEncoding(), SavePath());
    }
    template <class T>
    static T Load(std::string_view identifier, T defaultValue, TextEncoding encoding) {
        return Load<T>(identifier, std::move(defaultValue), Encode(), Serializer(), Cryptographer(), encoding,
                       SavePath());
    }
    template <class T>
    static T Load(std::string_view identifier, T defaultValue, SaveGamePath path) {
        return Load<T>(identifier, std::move(defaultValue), Encode(), Serializer(), Cryptographer(),
                       DefaultEncoding(), path);
    }

    // --- Save: the record as the identifier's whole file; a failure is logged and changes no file.
    template <class T>
    static void Save(std::string_view identifier, const T& obj, bool encode,
                     std::shared_ptr<ISaveGameSerializer> serializer,
                     std::shared_ptr<ICryptographer> cryptographer, std::optional<TextEncoding> encoding,
                     SaveGamePath path);

    template <class T>
    static void Save(std::string_view identifier, const T& obj) {
        Save(identifier, obj, Encode());
    }
    template <class T>
    static void Save(std::string_view identifier, const T& obj, bool encode) {
        Save(identifier, obj, encode, Serializer(), Cryptographer(), DefaultEncoding(), SavePath());
    }
    template <class T>
    static void Save(std::string_view identifier, const T& obj,
                     std::shared_ptr<ISaveGameSerializer> serializer) {
        Save(identifier, obj, Encode(), std::move(serializer), Cryptographer(), DefaultEncoding(),
             SavePath());
    }
    template <class T>
    static void Save(std::string_view identifier, const T& obj,
                     std::shared_ptr<ICryptographer> cryptographer) {
        Save(identifier, obj, Encode(), Serializer(), std::move(cryptographer), DefaultEncoding(),
             SavePath());
    }
    template <class T>
    static void Save(std::string_view identifier, const T& obj, TextEncoding encoding) {
        Save(identifier, obj, Encode(), Serializer(), Cryptographer(), encoding, SavePath());
    }
    template <class T>
    static void Save(std::string_view identifier, const T& obj, SaveGamePath path) {
        Save(identifier, obj, Encode(), Serializer(), Cryptographer(), DefaultEncoding(), path);
    }

    // Deletes the identifier's file when there is one; a file-system failure reaches the caller.
    static void Delete(std::string_view identifier) { Delete(identifier, SavePath()); }
    static void Delete(std::string_view identifier, SaveGamePath path);

    // Empties the base folder (files and subfolders), keeping the folder itself.
    static void DeleteAll() { DeleteAll(SavePath()); }
    static void DeleteAll(SaveGamePath path);
    static void Clear() { DeleteAll(SavePath()); }
    static void Clear(SaveGamePath path) { DeleteAll(path); }

    // The files (or subfolders) directly in the identifier's folder, the base folder itself for the
    // empty identifier; none when that is not a folder.
    static std::vector<std::filesystem::path> GetFiles(std::string_view identifier = {}) {
        return GetFiles(identifier, SavePath());
    }
    static std::vector<std::filesystem::path> GetFiles(std::string_view identifier, SaveGamePath path);
    static std::vector<std::filesystem::path> GetDirectories(std::string_view identifier = {}) {
        return GetDirectories(identifier, SavePath());
    }
    static std::vector<std::filesystem::path> GetDirectories(std::string_view identifier, SaveGamePath path);

    // Every platform this runs on has file access.
    static bool IOSupported() { return true; }
    // True for a rooted path that resolves to a full path.
    static bool IsFilePath(std::string_view text);

private:
    // What a load or save works with: a missing serializer or encoding is the setting's.
    struct Call {
        std::shared_ptr<ISaveGameSerializer> serializer;
        TextEncoding encoding;
    };
    // Throws the argument error for an empty identifier.
    static Call Prepare(std::string_view identifier, std::shared_ptr<ISaveGameSerializer> serializer,
                        const std::optional<TextEncoding>& encoding);
    static void RequireIdentifier(std::string_view identifier);
    static std::string MissingFileWarning(std::string_view identifier);
    static std::string FailureText(const std::exception& failure);
    // The bytes to deserialize: the file's, or with `encode` what its text deciphers to.
    static std::string ReadStoredBytes(const std::filesystem::path& file, bool encode,
                                       ICryptographer* cryptographer, const TextEncoding& encoding);
    static void WriteStoredBytes(const std::filesystem::path& file, const std::string& bytes, bool encode,
                                 ICryptographer* cryptographer, const TextEncoding& encoding);
};

template <class T>
std::optional<T> SaveGame::TryLoad(std::string_view identifier, const T& defaultValue, bool encode,
                                   std::shared_ptr<ISaveGameSerializer> serializer,
                                   std::shared_ptr<ICryptographer> cryptographer,
                                   std::optional<TextEncoding> encoding, SaveGamePath path) {
    static_assert(IsRecord<T>, "the save-game store keeps records");
    const Call call = Prepare(identifier, std::move(serializer), encoding);
    std::optional<T> result;
    try {
        const std::filesystem::path file = FilePath(identifier, path);
        if (!std::filesystem::exists(file)) {
            engine::Log::Warning(MissingFileWarning(identifier));
            return std::nullopt;
        }
        const std::string bytes = ReadStoredBytes(file, encode, cryptographer.get(), call.encoding);
        result = call.serializer->template Deserialize<T>(bytes, call.encoding);
    } catch (const std::exception& failure) {
        engine::Log::Error("SaveGame Loading Error: " + FailureText(failure));
        result.reset();
    }
    LoadedEvent.Raise(std::any(result ? *result : defaultValue), std::string(identifier));
    return result;
}

template <class T>
void SaveGame::Save(std::string_view identifier, const T& obj, bool encode,
                    std::shared_ptr<ISaveGameSerializer> serializer,
                    std::shared_ptr<ICryptographer> cryptographer, std::optional<TextEncoding> encoding,
                    SaveGamePath path) {
    static_assert(IsRecord<T>, "the save-game store keeps records");
    const Call call = Prepare(identifier, std::move(serializer), encoding);
    try {
        const std::filesystem::path file = FilePath(identifier, path);
        if (const auto bytes = call.serializer->Serialize(obj, call.encoding))
            WriteStoredBytes(file, *bytes, encode, cryptographer.get(), call.encoding);
    } catch (const std::exception& failure) {
        engine::Log::Error("SaveGame Saving Error: " + FailureText(failure));
    }
    SavedEvent.Raise(std::any(obj), std::string(identifier));
}

}  // namespace Utils::SaveGame
