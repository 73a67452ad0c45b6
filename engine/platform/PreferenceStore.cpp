/*
 * Keeps typed preferences in memory and mirrors them to one JSON file. The constructor loads the
 * file through Parse, which accepts all of it or none. Getters read only the map. Setters check
 * their value and pass it to Set, which updates the map and calls Save, and Save serializes the
 * whole map and replaces the file. A flag raised by Load makes the first Save move an unusable
 * file out of the way before it writes.
 */
#include "engine/platform/PreferenceStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine::platform {
namespace {

using nlohmann::json;

// These names are part of the file format: Serialize writes them and EntryFrom matches them, so
// renaming one makes existing files unusable.
constexpr const char* kIntKind = "int";
constexpr const char* kFloatKind = "float";
constexpr const char* kStringKind = "string";

// True when the JSON writer can hold `text`, that is when it is valid UTF-8.
bool IsStorableText(std::string_view text) {
    // dump() throws type_error on invalid UTF-8. Keys and strings pass this check before they
    // enter the map, or come from the parser, which rejects such text too, so Serialize needs no
    // handler of its own.
    try {
        (void)json(std::string(text)).dump();
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}

// The shortest decimal that reads back as the same float, so the file shows 0.1, not 0.100000001.
double ReadableNumber(float value) {
    char buffer[32];
    // Widening 0.1f directly gives 0.10000000149011612. Its shortest text "0.1", read as a double,
    // narrows back to the same float and is written instead. If that trip fails, the exact widened
    // value is used.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0.0;
    const auto read = std::from_chars(buffer, written.ptr, shortest);
    const bool roundTrips =
        written.ec == std::errc() && read.ec == std::errc() && static_cast<float>(shortest) == value;
    return roundTrips ? shortest : static_cast<double>(value);
}

std::optional<int> IntFrom(const json& number) {
    // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so
    // each form has its own range check. 2147483647 passes, while 2147483648 and 1.0 are refused
    // rather than narrowed.
    if (number.is_number_unsigned()) {
        const auto value = number.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return std::nullopt;
        return static_cast<int>(value);
    }
    if (!number.is_number_integer())
        return std::nullopt;
    const auto value = number.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> FloatFrom(const json& number) {
    // Numbers from here on round to infinity; those between the largest float and here round to it
    // (its shortest decimal, 3.4028235e38, is one of them).
    constexpr double kFloatOverflow = 0x1.ffffffp127;
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (!number.is_number())
        return std::nullopt;
    const auto value = number.get<double>();
    // Written as a negated "less than" so that a NaN would be refused as well.
    if (!(std::fabs(value) < kFloatOverflow))
        return std::nullopt;
    // The clamp comes before the cast because converting a double outside the float range is
    // undefined. 3.4028235e38 lies slightly above the largest float and is brought down to it.
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

std::optional<PreferenceValue> EntryFrom(const json& entry) {
    // Exactly one member is required, so an entry can never name two kinds. A whole number is
    // accepted under "float", but a fraction is not accepted under "int".
    if (!entry.is_object() || entry.size() != 1)
        return std::nullopt;
    const auto member = entry.begin();
    const std::string& kind = member.key();
    const json& content = member.value();
    if (kind == kIntKind) {
        if (const auto value = IntFrom(content))
            return *value;
    } else if (kind == kFloatKind) {
        if (const auto value = FloatFrom(content))
            return *value;
    } else if (kind == kStringKind && content.is_string()) {
        return content.get<std::string>();
    }
    return std::nullopt;
}

// The store's values from the file's text, or the reason the text holds none.
std::variant<PreferenceValues, std::string> Parse(const std::string& text) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& error) {
        // Parse errors, and numbers beyond a double ("1e400"), which the library reports as a range error.
        return std::string("it is not valid JSON (") + error.what() + ")";
    }
    if (!root.is_object())
        return std::string("the top level is not an object of keys");

    PreferenceValues values;
    for (const auto& [key, entry] : root.items()) {
        // One bad entry rejects the whole file. Skipping it would lose that entry without notice
        // at the next Save, which writes only what the map holds.
        auto value = EntryFrom(entry);
        if (!value) {
            return "key \"" + key +
                   "\" does not hold exactly one of {\"int\": 32-bit whole number}, "
                   "{\"float\": number in float range}, {\"string\": text}";
        }
        values.emplace(key, std::move(*value));
    }
    return values;
}

std::string Serialize(const PreferenceValues& values) {
    // Starting from an object rather than null makes an empty store write "{}", which Parse
    // accepts; "null" would be refused at the next load.
    json root = json::object();
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<int>(&value)) {
            root[key] = json::object({{kIntKind, *number}});
        } else if (const auto* real = std::get_if<float>(&value)) {
            root[key] = json::object({{kFloatKind, ReadableNumber(*real)}});
        } else {
            root[key] = json::object({{kStringKind, std::get<std::string>(value)}});
        }
    }
    return root.dump(2) + "\n";
}

}  // namespace

PreferenceStore::PreferenceStore(const DataFolder& folder) : PreferenceStore(folder.FilePath(kFileName)) {}

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
    Load();
}

void PreferenceStore::Load() {
    std::error_code error;
    const auto type = std::filesystem::status(_file, error).type();
    // A missing file is the normal first run, so it returns before anything is logged. This is
    // tested before `error`, which may also be set for a missing file.
    if (type == std::filesystem::file_type::not_found)
        return;

    std::string problem;
    if (type != std::filesystem::file_type::regular) {
        problem = error ? error.message() : std::string("it is not a regular file");
    } else {
        std::ifstream in(_file, std::ios::binary);
        // An empty file gives empty text, which is not valid JSON, so it counts as unusable and
        // not as an empty store.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.is_open() || in.bad()) {
            problem = "it cannot be read";
        } else {
            auto parsed = Parse(text);
            if (auto* values = std::get_if<PreferenceValues>(&parsed)) {
                // The map is replaced only after the whole text has parsed, so a failure leaves it
                // empty, not half filled.
                _values = std::move(*values);
                return;
            }
            problem = std::get<std::string>(parsed);
        }
        _unusableFileOnDisk = true;
    }
    Log::Error("preferences: cannot use '" + _file.string() + "': " + problem +
               "; starting with no preferences, the file is kept until the first change");
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    // get_if gives null when the key holds another kind, so the getters treat a wrong kind like a
    // missing key. The pointer refers into the map and must not be kept across a change.
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // The JSON library writes NaN and infinity as null, which EntryFrom refuses, so one such value
    // would make the whole file unusable at the next load. A refused value leaves the old one in
    // place.
    if (!std::isfinite(value)) {
        Log::Error("preferences: \"" + std::string(key) + "\" not stored: the value is not a finite number");
        return;
    }
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (!IsStorableText(value)) {
        Log::Error("preferences: \"" + std::string(key) + "\" not stored: the text is not valid UTF-8");
        return;
    }
    Set(key, std::string(value));
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    if (!IsStorableText(key)) {
        Log::Error("preferences: a key that is not valid UTF-8 was not stored");
        return;
    }
    // Replaces a value of any kind, so a key can change from int to string. The new value stays in
    // memory even when the write fails.
    _values.insert_or_assign(std::string(key), std::move(value));
    Save();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    // Deleting a missing key is no change, so nothing is written and an unusable file stays where
    // it is.
    if (found == _values.end())
        return;
    _values.erase(found);
    Save();
}

void PreferenceStore::DeleteAll() {
    // Saves even when the map was already empty, so this call also replaces an unusable file.
    _values.clear();
    Save();
}

bool PreferenceStore::Save() {
    // The move must come before the write, which would otherwise replace the file that is to be
    // kept.
    if (_unusableFileOnDisk)
        MoveUnusableFileAside();
    return WriteFileAtomically(_file, Serialize(_values));
}

void PreferenceStore::MoveUnusableFileAside() {
    // Cleared before the rename, so the move is tried once per load whatever its outcome.
    _unusableFileOnDisk = false;
    std::filesystem::path aside = _file;
    aside += ".bad";
    std::error_code error;
    std::filesystem::rename(_file, aside, error);
    if (error) {
        Log::Error("preferences: cannot move the unusable '" + _file.string() +
                   "' aside: " + error.message());
    } else {
        Log::Warning("preferences: the unusable '" + _file.string() + "' is kept as '" + aside.string() +
                     "'");
    }
}

}  // namespace engine::platform
