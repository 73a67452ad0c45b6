#pragma once

#include <string>

namespace engine::loc {

// A reference to one entry of a string table, resolved on request in the selected locale. Data
// files write it as {"table": "UI", "entry": "key"}.
class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(std::string table, std::string entry)
        : _table(std::move(table)), _entry(std::move(entry)) {}

    const std::string& Table() const { return _table; }
    const std::string& Entry() const { return _entry; }
    // True when it names no entry; such a reference resolves to "" without a warning.
    bool IsEmpty() const { return _table.empty() || _entry.empty(); }

    // The text in the selected locale, looked up now; "" when empty, when no locale is selected,
    // and (with a warning) when the table or entry is missing or no localisation service runs.
    std::string GetLocalizedString() const;

    bool operator==(const LocalizedString&) const = default;

private:
    std::string _table;
    std::string _entry;
};

}  // namespace engine::loc
