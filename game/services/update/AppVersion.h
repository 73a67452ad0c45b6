#pragma once

#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace Pellrune::Templates::Tools {

// A dotted version ("1.10.0") compared number by number, so 1.10.0 is newer than 1.9.2; missing
// numbers count as 0 ("1.2" is "1.2.0").
class AppVersion {
public:
    // Nothing for a text that is not numbers joined by dots.
    static std::optional<AppVersion> Parse(std::string_view text);

    friend std::strong_ordering operator<=>(const AppVersion& left, const AppVersion& right);
    friend bool operator==(const AppVersion& left, const AppVersion& right) {
        return (left <=> right) == std::strong_ordering::equal;
    }

private:
    std::vector<unsigned long> _numbers;
};

}  // namespace Pellrune::Templates::Tools
