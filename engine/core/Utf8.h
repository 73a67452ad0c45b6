#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);

// The UTF-16 units of UTF-8 text (a malformed byte, or a code point no UTF-16 can hold, reads as
// U+FFFD), and UTF-8 text of UTF-16 units (a surrogate without its partner writes U+FFFD).
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view units);

}  // namespace engine
