/*
 * Text helpers that compare, match, split and trim names. Comparing and matching lower both sides
 * one character at a time, so no copies are made. Trimmed returns a view into its argument, which
 * must stay alive, while SplitList returns strings of its own.
 */
#include "engine/input/Names.h"

#include <cctype>

namespace engine::input {
namespace {

// The inner cast matters because tolower is undefined for negative values other than EOF, and char
// may be signed.
char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

bool MatchesPattern(std::string_view pattern, std::string_view name) {
    // Greedy match with backtracking to the last star: patterns here are short.
    std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // The star matches nothing at first; `star` and `resume` record where to return if the
            // rest doesn't fit.
            star = p++;
            resume = n;
        } else if (p < pattern.size() && Lower(pattern[p]) == Lower(name[n])) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            // Lets the last star take one more character and tries again. With "*ab" and "aab",
            // the b fails against the second a, so the star takes the first a and the rest
            // matches.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars, which can match nothing, may remain in the pattern.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        const std::string_view part = Trimmed(text.substr(0, end));
        if (!part.empty())
            parts.emplace_back(part);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return parts;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

}  // namespace engine::input
