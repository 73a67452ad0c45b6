/*
 * Looks up texts by table, locale and entry, reading each table's JSON file on first use. Lookup
 * asks Table for the cached entries, and Table calls Read only when the pair has no cache slot
 * yet. Failed reads are cached too, and a set of names already warned about keeps repeated lookups
 * from filling the log.
 */
#include "engine/loc/StringTables.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace engine::loc {
namespace {

// Table and locale names come from data files and name a file: never a path of their own.
bool IsPlainName(std::string_view name) {
    // "../menu" fails on its leading dot and "ui/menu" on the slash, while "menu.en" passes.
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

std::filesystem::path StringTables::TableFile(std::string_view table, std::string_view localeCode) const {
    return _assetRoot / "Localization" / (std::string(table) + "." + std::string(localeCode) + ".json");
}

std::string StringTables::Lookup(std::string_view table, std::string_view localeCode,
                                 std::string_view entry) {
    const Entries* entries = Table(table, localeCode);
    if (!entries)
        return {};
    // The map's transparent comparison lets the view be searched without building a string.
    const auto found = entries->find(entry);
    if (found != entries->end())
        return found->second;
    // Once per entry: labels ask again every time they are shown.
    std::string name = std::string(table) + "." + std::string(localeCode) + ": " + std::string(entry);
    if (_warnedEntries.insert(name).second)
        Log::Warning("Localization: string table '" + std::string(table) + "' of locale '" +
                     std::string(localeCode) + "' has no entry '" + std::string(entry) + "'");
    return {};
}

// Warnings are forgotten along with the tables, so a problem that is still there after a reload is
// logged again.
void StringTables::Clear() {
    _tables.clear();
    _warnedEntries.clear();
}

const StringTables::Entries* StringTables::Table(std::string_view table, std::string_view localeCode) {
    if (!IsPlainName(table) || !IsPlainName(localeCode)) {
        if (_warnedEntries.insert(std::string(table) + "." + std::string(localeCode)).second)
            Log::Warning("Localization: '" + std::string(table) + "' of locale '" + std::string(localeCode) +
                         "' is not a string table name");
        return nullptr;
    }
    Key key{std::string(table), std::string(localeCode)};
    auto found = _tables.find(key);
    // A failed read is stored as an empty optional, so the file is not tried again until Clear.
    // Map nodes do not move on insertion, so the returned pointer also holds until Clear.
    if (found == _tables.end())
        found = _tables.emplace(std::move(key), Read(TableFile(table, localeCode))).first;
    return found->second ? &*found->second : nullptr;
}

std::optional<StringTables::Entries> StringTables::Read(const std::filesystem::path& file) const {
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log::Warning("Localization: no string table " + file.string());
        return std::nullopt;
    }
    // ReadJson logs a parse error with its place in the file.
    const std::optional<nlohmann::json> json = data::Resources::ReadJson(file);
    if (!json)
        return std::nullopt;
    // On a JSON value that is not an object, find gives end(), so it may run before the type
    // check.
    const auto entries = json->find("entries");
    if (!json->is_object() || entries == json->end() || !entries->is_object()) {
        Log::Error(file.string() + ": a string table is {\"entries\": {\"key\": \"text\"}}");
        return std::nullopt;
    }
    Entries read;
    for (const auto& [key, text] : entries->items()) {
        // One bad entry is logged and left out; the rest of the table stays usable.
        if (text.is_string()) {
            read.emplace(key, text.get<std::string>());
        } else {
            Log::Error(file.string() + ": entries." + key + ": expected a text");
        }
    }
    return read;
}

}  // namespace engine::loc
