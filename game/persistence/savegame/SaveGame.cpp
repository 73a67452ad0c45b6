/*
 * Holds the settings of a static file store and does its work on disk, where an identifier names a
 * file inside the folder set for a save path. The settings sit in one shared object behind
 * State(), without locking. SetFolder has to come before any call that resolves a path, and
 * SetPassword before the default cryptographer is first used. Writing enciphers and then encodes
 * the text; reading undoes these steps in reverse order.
 */
#include "game/persistence/savegame/SaveGame.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "engine/platform/AtomicFile.h"
#include "game/persistence/savedata/SimpleCryptographer.h"
#include "game/persistence/savegame/StoredText.h"
#include "game/persistence/savegame/serializers/SaveGameJsonSerializer.h"

namespace Utils::SaveGame {
namespace {

namespace fs = std::filesystem;

// A null serializer or cryptographer means "not made yet"; the accessor of each fills it in on
// first use.
struct Settings {
    std::shared_ptr<SaveGame::ISaveGameSerializer> serializer;
    std::shared_ptr<SaveGame::ICryptographer> cryptographer;
    TextEncoding defaultEncoding = TextEncoding::Utf8(true);
    bool encode = false;
    SaveGamePath savePath = SaveGamePath::PersistentDataPath;
    bool logError = false;
    std::string password;
    std::map<SaveGamePath, fs::path> folders;
};

// A function-local static is built on the first call, so other static initialisers can use the
// settings too.
Settings& State() {
    static Settings settings;
    return settings;
}

// An empty path counts as unset; joined with a file name it would otherwise resolve against the
// working directory.
std::optional<fs::path> BaseFolder(SaveGamePath path) {
    const auto base = State().folders.find(path);
    if (base == State().folders.end() || base->second.empty())
        return std::nullopt;
    return base->second;
}

fs::path RequireBaseFolder(SaveGamePath path) {
    if (auto base = BaseFolder(path))
        return *base;
    throw std::runtime_error("no folder is set for the save path " + std::to_string(static_cast<int>(path)));
}

// Rejects names such as "..", "a/b" or "a\b", which could lead out of the base folder once joined
// to it. The empty name passes, so callers deal with it through RequireIdentifier or ListedFolder.
bool IsPlainFileName(std::string_view identifier) {
    return identifier != "." && identifier != ".." &&
           identifier.find_first_of("/\\") == std::string_view::npos &&
           identifier.find('\0') == std::string_view::npos;
}

// The entries directly in `folder` that are folders (or are not), by name.
std::vector<fs::path> Entries(const fs::path& folder, bool folders) {
    std::vector<fs::path> entries;
    std::error_code error;
    // A folder that is missing or cannot be examined lists as empty.
    if (!fs::is_directory(folder, error))
        return entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_directory(error) == folders)
            entries.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// The folder an identifier names for listing: the base folder itself for the empty identifier.
std::optional<fs::path> ListedFolder(std::string_view identifier, SaveGamePath path) {
    // Turns a bad identifier or an unset folder into a logged, empty result, so the listing
    // methods return no entries instead of throwing.
    try {
        return identifier.empty() ? RequireBaseFolder(path) : SaveGame::FilePath(identifier, path);
    } catch (const std::runtime_error& failure) {
        engine::Log::Error(std::string("SaveGame: ") + failure.what());
        return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<SaveGame::ISaveGameSerializer> SaveGame::Serializer() {
    if (!State().serializer)
        State().serializer = std::make_shared<Serializers::SaveGameJsonSerializer>();
    return State().serializer;
}

// Passing null brings the default JSON serializer back at the next Serializer() call.
void SaveGame::SetSerializer(std::shared_ptr<ISaveGameSerializer> serializer) {
    State().serializer = std::move(serializer);
}

// The default cipher takes the password as it stands at this first call and keeps it until the
// cryptographer is reset or replaced.
std::shared_ptr<SaveGame::ICryptographer> SaveGame::Cryptographer() {
    if (!State().cryptographer)
        State().cryptographer =
            std::make_shared<Pellrune::Templates::Utils::SaveData::SimpleCryptographer>(State().password);
    return State().cryptographer;
}

void SaveGame::SetCryptographer(std::shared_ptr<ICryptographer> cryptographer) {
    State().cryptographer = std::move(cryptographer);
}

TextEncoding SaveGame::DefaultEncoding() {
    return State().defaultEncoding;
}

void SaveGame::SetDefaultEncoding(TextEncoding encoding) {
    State().defaultEncoding = encoding;
}

bool SaveGame::Encode() {
    return State().encode;
}

void SaveGame::SetEncode(bool encode) {
    State().encode = encode;
}

SaveGamePath SaveGame::SavePath() {
    return State().savePath;
}

void SaveGame::SetSavePath(SaveGamePath path) {
    State().savePath = path;
}

bool SaveGame::LogError() {
    return State().logError;
}

void SaveGame::SetLogError(bool logError) {
    State().logError = logError;
}

// Drops the current cryptographer, even one given to SetCryptographer, so that the next use builds
// one with the new password. A custom cryptographer must therefore be set after the password.
void SaveGame::SetPassword(std::string password) {
    State().password = std::move(password);
    State().cryptographer.reset();
}

void SaveGame::SetFolder(SaveGamePath path, std::filesystem::path folder) {
    State().folders[path] = std::move(folder);
}

// Only builds the path: nothing is created or looked up on disk. Throws for a bad name or an unset
// folder.
std::filesystem::path SaveGame::FilePath(std::string_view identifier, SaveGamePath path) {
    if (!IsPlainFileName(identifier))
        throw std::runtime_error("the identifier '" + std::string(identifier) +
                                 "' is not a plain file name; nothing is read or written");
    return RequireBaseFolder(path) / fs::path(std::string(identifier));
}

bool SaveGame::Exists(std::string_view identifier, SaveGamePath path) {
    // Stands outside the try block, so an empty identifier throws to the caller, while the
    // failures below are logged and answer false.
    RequireIdentifier(identifier);
    try {
        // A folder of that name counts as existing too.
        return fs::exists(FilePath(identifier, path));
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("SaveGame: ") + failure.what());
        return false;
    }
}

void SaveGame::Delete(std::string_view identifier, SaveGamePath path) {
    RequireIdentifier(identifier);
    fs::path file;
    try {
        file = FilePath(identifier, path);
    } catch (const std::runtime_error& failure) {
        engine::Log::Error(std::string("SaveGame: ") + failure.what());
        return;
    }
    // Deleting a file that is not there is no error.
    if (!fs::exists(file))
        return;
    // fs::remove would also delete an empty folder, so folders are refused before it is reached.
    if (fs::is_directory(file))
        throw fs::filesystem_error("a folder is not a save file", file,
                                   std::make_error_code(std::errc::is_a_directory));
    fs::remove(file);
}

// Empties the base folder, subfolders and files of other origin included, but keeps the folder
// itself. An unset folder is passed over without a log entry.
void SaveGame::DeleteAll(SaveGamePath path) {
    const auto base = BaseFolder(path);
    if (!base || !fs::is_directory(*base))
        return;
    for (const fs::directory_entry& entry : fs::directory_iterator(*base))
        fs::remove_all(entry.path());
}

std::vector<std::filesystem::path> SaveGame::GetFiles(std::string_view identifier, SaveGamePath path) {
    const auto folder = ListedFolder(identifier, path);
    return folder ? Entries(*folder, false) : std::vector<fs::path>{};
}

std::vector<std::filesystem::path> SaveGame::GetDirectories(std::string_view identifier, SaveGamePath path) {
    const auto folder = ListedFolder(identifier, path);
    return folder ? Entries(*folder, true) : std::vector<fs::path>{};
}

// Asks whether the text is an absolute path on this platform; no file needs to exist there. Text
// that cannot be turned into a path answers false.
bool SaveGame::IsFilePath(std::string_view text) {
    try {
        const fs::path candidate{std::string(text)};
        std::error_code error;
        const fs::path full = fs::absolute(candidate, error);
        return candidate.is_absolute() && !error && !full.empty();
    } catch (const std::exception&) {
        return false;
    }
}

// Settles what one call works with: a serializer or encoding passed in wins over the shared
// setting.
SaveGame::Call SaveGame::Prepare(std::string_view identifier, std::shared_ptr<ISaveGameSerializer> serializer,
                                 const std::optional<TextEncoding>& encoding) {
    RequireIdentifier(identifier);
    return {serializer ? std::move(serializer) : Serializer(), encoding.value_or(DefaultEncoding())};
}

// std::invalid_argument is not a std::runtime_error, so handlers for the latter let it through.
void SaveGame::RequireIdentifier(std::string_view identifier) {
    if (identifier.empty())
        throw std::invalid_argument("identifier: the identifier is empty");
}

std::string SaveGame::MissingFileWarning(std::string_view identifier) {
    return "The specified identifier (" + std::string(identifier) +
           ") does not exists. please use Exists () to check for existent before calling Load.\n"
           "returning the default(T) instance.";
}

// typeid on a reference to a polymorphic type gives the dynamic type, so the text names the
// exception actually thrown.
std::string SaveGame::FailureText(const std::exception& failure) {
    return engine::QualifiedTypeName(typeid(failure)) + ": " + failure.what();
}

// With `encode` off the raw bytes come back undecoded and `encoding` goes unused; with it on,
// `encoding` applies to the ciphered text, not to the bytes inside.
std::string SaveGame::ReadStoredBytes(const std::filesystem::path& file, bool encode,
                                      ICryptographer* cryptographer, const TextEncoding& encoding) {
    if (!fs::is_regular_file(file))
        throw std::runtime_error("'" + file.string() + "' is not a file");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    // An empty file inserts no characters, which sets the failbit on `contents` and not on `in`,
    // so it reads as empty bytes and not as a failure.
    if (!in || in.bad())
        throw std::runtime_error("cannot read '" + file.string() + "'");
    if (!encode)
        return contents.str();
    if (!cryptographer)
        throw std::runtime_error("no cryptographer to decipher '" + file.string() + "' with");
    return DecipherBytes(std::string(encoding.Decode(contents.str())), *cryptographer);
}

// The counterpart of ReadStoredBytes: both need the same `encode`, encoding and cipher for a file
// to read back.
void SaveGame::WriteStoredBytes(const std::filesystem::path& file, const std::string& bytes, bool encode,
                                ICryptographer* cryptographer, const TextEncoding& encoding) {
    fs::create_directories(file.parent_path());
    if (encode && !cryptographer)
        throw std::runtime_error("no cryptographer to encipher '" + file.string() + "' with");
    // Enciphering is complete before the file is touched, so a cipher that throws leaves an
    // earlier file as it was.
    const std::string contents = encode ? encoding.Encode(EncipherBytes(bytes, *cryptographer)) : bytes;
    if (!engine::platform::WriteFileAtomically(file, contents, engine::platform::Durability::Synced))
        throw std::runtime_error("cannot write '" + file.string() + "'");
}

}  // namespace Utils::SaveGame
