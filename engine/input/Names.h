#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

// Names of layouts, controls, maps and actions compare without regard to case, as paths are typed
// by hand.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// `pattern` may hold '*' wildcards, each matching any run of characters ("touch*").
bool MatchesPattern(std::string_view pattern, std::string_view name);

// "a;b;;c" as {"a", "b", "c"}: empty entries are dropped.
std::vector<std::string> SplitList(std::string_view text, char separator);

std::string_view Trimmed(std::string_view text);

}  // namespace engine::input
