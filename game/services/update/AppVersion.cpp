/*
 * Splits dotted versions into numbers and orders them from the leftmost number on.
 */
#include "game/services/update/AppVersion.h"

#include <algorithm>
#include <charconv>
#include <compare>

namespace Pellrune::Templates::Tools {

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
    AppVersion version;
    while (true) {
        const std::size_t dot = text.find('.');
        // Without a further dot, dot is npos and the part is all the remaining text.
        const std::string_view part = text.substr(0, dot);
        unsigned long number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // Refuses empty parts ("1..2", "1."), trailing characters ("1.2b") and numbers too large
        // for unsigned long.
        if (part.empty() || error != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        version._numbers.push_back(number);
        if (dot == std::string_view::npos)
            return version;
        text.remove_prefix(dot + 1);
    }
}

std::strong_ordering operator<=>(const AppVersion& left, const AppVersion& right) {
    // Runs to the longer length: "1.2" against "1.2.1" compares 0 with 1 at the third place and is
    // older.
    const std::size_t count = std::max(left._numbers.size(), right._numbers.size());
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned long a = i < left._numbers.size() ? left._numbers[i] : 0;
        const unsigned long b = i < right._numbers.size() ? right._numbers[i] : 0;
        if (a != b)
            return a <=> b;
    }
    return std::strong_ordering::equal;
}

}  // namespace Pellrune::Templates::Tools
