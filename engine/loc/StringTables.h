#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace engine::loc {

// The string tables of every locale, one JSON file each: "Localization/TABLE.LOCALE.json" below the
// asset folder, holding {"entries": {"key": "text"}}. A table is read at its first lookup and kept.
// A missing or unreadable table, or a missing entry, is logged once and looks up as "".
class StringTables {
public:
    explicit StringTables(std::filesystem::path assetRoot) : _assetRoot(std::move(assetRoot)) {}

    std::filesystem::path TableFile(std::string_view table, std::string_view localeCode) const;
    std::string Lookup(std::string_view table, std::string_view localeCode, std::string_view entry);
    // Forgets every table read, so the next lookups read the files again.
    void Clear();

private:
    using Entries = std::map<std::string, std::string, std::less<>>;
    using Key = std::pair<std::string, std::string>;  // table, locale

    // Null when the table cannot be used; its problem has been logged.
    const Entries* Table(std::string_view table, std::string_view localeCode);
    std::optional<Entries> Read(const std::filesystem::path& file) const;

    std::filesystem::path _assetRoot;
    std::map<Key, std::optional<Entries>> _tables;
    std::set<std::string, std::less<>> _warnedEntries;
};

}  // namespace engine::loc
