/*
 * Checks text against fixed rules before it may be opened: an allowed set of characters for
 * identifiers, and an allowed list of prefixes for links.
 */
#include "game/services/cloud/PushMessageAddresses.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/platform/StorePage.h"

namespace Pellrune::Templates::Tools {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::ranges::equal(text.substr(0, prefix.size()), prefix, [](unsigned char a, unsigned char b) {
               return std::tolower(a) == std::tolower(b);
           });
}

}  // namespace

bool IsApplicationIdentifier(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
        // The ranges are spelled out because std::isalnum depends on the locale; "com.example_1"
        // passes, "a&b" and "a/b" do not.
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_';
    });
}

bool IsOpenableLink(std::string_view address) {
    if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return false;
    constexpr std::array<std::string_view, 3> openable{"http://", "https://",
                                                       engine::platform::kStorePagePrefix};
    return std::ranges::any_of(openable, [address](std::string_view prefix) {
        return address.size() > prefix.size() && StartsWithIgnoringCase(address, prefix);
    });
}

}  // namespace Pellrune::Templates::Tools
