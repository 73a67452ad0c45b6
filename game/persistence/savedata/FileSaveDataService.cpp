/*
 * Stores each record as a file named after its key. Saving runs from serializer through optional
 * encryption to an atomic write; loading reverses that path. Every public operation gets its path
 * from BuildPath except DeleteAll, which walks the folder. Helpers and BuildPath report trouble by
 * throwing, and the operations turn those exceptions into log lines and a false result where they
 * have one.
 */
#include "game/persistence/savedata/FileSaveDataService.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "game/persistence/savedata/JsonSerializer.h"
#include "game/persistence/savedata/XorCryptographer.h"

namespace Pellrune::Templates::Utils::SaveData {
namespace {

using engine::Log;

// LoadRecord drops these three bytes from the start of a file, so the later steps do not see them.
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The key as a log line can show it: control characters (NUL included) as \xNN.
std::string Printable(const std::string& key) {
    std::string text;
    for (const char c : key) {
        // Where char is signed, bytes of non-ASCII UTF-8 text are negative; without the cast they
        // would pass as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
            constexpr const char* Hex = "0123456789ABCDEF";
            // The two hex digits come from the high and low four bits: a line feed, byte 10,
            // becomes \x0A.
            text += {'\\', 'x', Hex[(c >> 4) & 0xF], Hex[c & 0xF]};
        } else {
            text += c;
        }
    }
    return text;
}

// Where a failure happened, in place of a stack trace.
std::string Trace(const char* operation, const std::string& key) {
    return std::string("(at FileSaveDataService.") + operation + ", key \"" + Printable(key) + "\")";
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    // Cleared so that the message below cannot report an error left by an earlier call.
    errno = 0;
    // Binary mode keeps the bytes exact; newline translation on Windows would alter ciphered text.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open '" + path.string() +
                                 "': " + std::generic_category().message(errno));
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw std::runtime_error("cannot read '" + path.string() + "'");
    return text;
}

}  // namespace

FileSaveDataService::FileSaveDataService(engine::platform::DataFolder persistentDataFolder,
                                         const StorageSecrets* secrets, bool encrypted)
    : FileSaveDataService(
          std::move(persistentDataFolder), std::make_unique<JsonSerializer>(),
          std::make_unique<XorCryptographer>(secrets ? secrets->EncryptionKey : std::string()), encrypted) {}

FileSaveDataService::FileSaveDataService(engine::platform::DataFolder persistentDataFolder,
                                         std::unique_ptr<ISerializer> serializer,
                                         std::unique_ptr<ICryptographer> cryptographer, bool encrypted)
    : _serializer(std::move(serializer)),
      _cryptographer(std::move(cryptographer)),
      _encrypted(encrypted),
      _persistentDataFolder(std::move(persistentDataFolder)) {}

// Joins the folder and the key after making sure the key cannot lead out of the folder. Callers
// keep this call inside their try block, because a bad key throws.
std::filesystem::path FileSaveDataService::BuildPath(const std::string& key) const {
    if (key.empty())
        throw std::invalid_argument("the key is empty, so it names the save folder itself");
    // The explicit length 3 keeps the NUL in the search set; built from the literal alone, the
    // view would end before it.
    if (key == "." || key == ".." || key.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
        throw std::invalid_argument("the key \"" + Printable(key) + "\" is not a plain file name");
    return _persistentDataFolder.Path() / key;
}

// The two checks up front only log and do not stop the save: an empty key is then rejected by
// BuildPath, and null data goes on to the serializer.
void FileSaveDataService::SaveRecord(const std::string& key, const RecordSource* data,
                                     const SaveCallback& callback) {
    if (key.empty())
        Log::Error("Key is EMPTY");
    if (!data)
        Log::Error("Data is NULL");
    bool saved = false;
    try {
        const std::filesystem::path path = BuildPath(key);
        std::string text = _serializer->SerializeRecord(data);
        if (_encrypted)
            text = _cryptographer->Encrypt(text);
        // Comes after serializing and encrypting, so a failure there touches nothing on disk. An
        // existing folder is no error.
        std::filesystem::create_directories(_persistentDataFolder.Path());
        // The write returns its failure as text; throwing it sends it through the same log line as
        // the other failures.
        if (const auto failure =
                engine::platform::TryWriteFileAtomically(path, text, engine::platform::Durability::Synced))
            throw std::runtime_error(*failure);
        saved = true;
    } catch (const std::exception& error) {
        Log::Error(std::string("Ошибка при сохранении файла: ") + error.what() + " " + Trace("Save", key));
    }
    // Runs after success and failure alike, and outside the try block, so an exception from the
    // callback reaches the caller instead of being logged as a failed save.
    if (callback)
        callback(saved);
}

// Returns true only when the serializer has filled the record. A missing file is an expected case
// and gives a warning; other failures are logged as errors.
bool FileSaveDataService::LoadRecord(const std::string& key, RecordTarget& record) {
    try {
        const std::filesystem::path path = BuildPath(key);
        if (!std::filesystem::is_regular_file(path)) {
            Log::Warning("Файл сохранения не найден. Создаем новые данные: " + key);
            return false;
        }
        std::string text = ReadWholeFile(path);
        if (text.starts_with(Utf8ByteOrderMark))
            text.erase(0, Utf8ByteOrderMark.size());
        if (_encrypted)
            text = _cryptographer->Decrypt(text);
        // An empty file ends here as well, with or without encryption, before the serializer sees
        // it.
        if (text.empty()) {
            Log::Error("Ошибка расшифровки: файл поврежден или ключ неверный.");
            return false;
        }
        // A stored "null" is no record a caller could use: the caller's default takes its place.
        if (!_serializer->DeserializeRecord(text, record))
            throw std::runtime_error("the file holds no record (null)");
        Log::Info("Данные успешно загружены и расшифрованы из файла: " + key);
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string("Ошибка при загрузке или расшифровке файла: ") + error.what() + " " +
                   Trace("Load", key));
        return false;
    }
}

// An invalid key is logged and counts as not existing.
bool FileSaveDataService::Exists(const std::string& key) {
    try {
        return std::filesystem::is_regular_file(BuildPath(key));
    } catch (const std::exception& error) {
        Log::Error(std::string("save data: ") + error.what() + " " + Trace("Exists", key));
        return false;
    }
}

// Deleting a key that has no file is silent, since remove reports that by its return value, not by
// throwing.
void FileSaveDataService::Delete(const std::string& key) {
    try {
        const std::filesystem::path path = BuildPath(key);
        // A folder of that name is no file of the store's; a link goes, not what it points to.
        if (!std::filesystem::is_directory(std::filesystem::symlink_status(path)))
            std::filesystem::remove(path);
    } catch (const std::exception& error) {
        Log::Error(std::string("save data: cannot delete: ") + error.what() + " " + Trace("Delete", key));
    }
}

void FileSaveDataService::DeleteAll() {
    const std::filesystem::path& folder = _persistentDataFolder.Path();
    try {
        // The folder's own status is read without following links, so a folder that is itself a
        // link is left alone. A missing folder means there is nothing to delete.
        if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder)))
            return;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // is_regular_file follows links, so a link to a file needs the second test to be
            // skipped.
            if (!entry.is_regular_file() || entry.is_symlink())
                continue;
            // With an error code instead of an exception, one file that cannot be removed is
            // logged and the loop goes on to the rest.
            std::error_code error;
            std::filesystem::remove(entry.path(), error);
            if (error)
                Log::Error("save data: cannot delete '" + entry.path().string() + "': " + error.message());
        }
    } catch (const std::exception& error) {
        Log::Error(std::string("save data: cannot delete the saves in '") + folder.string() +
                   "': " + error.what());
    }
}

}  // namespace Pellrune::Templates::Utils::SaveData
