/*
 * Converts text between UTF-8 and UTF-16 by way of code points. Bad input does not stop a
 * conversion: it becomes U+FFFD and reading goes on. DecodeUtf8 checks the byte structure, while
 * Utf8ToUtf16 checks whether UTF-16 can hold the resulting value.
 */
#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr char32_t Replacement = U'\uFFFD';

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUtf8(std::string& text, char32_t code) {
    const auto byte = [&](char32_t value) { text.push_back(static_cast<char>(value)); };
    // The lead byte tells the length and each further byte carries six bits. U+20AC takes three:
    // 0xE2, 0x82, 0xAC.
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | (code >> 6));
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | (code >> 18));
        byte(0x80 | ((code >> 12) & 0x3F));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // Either the byte cannot start a sequence, or the text ends before the sequence does.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            codes.push_back(Replacement);
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int part = 1; part < length; ++part) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(part)]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Only the lead byte is given up, so a good character right after it is not lost: 0xE2
        // 0x82 0x41 reads as U+FFFD, U+FFFD, 'A'.
        if (!valid) {
            codes.push_back(Replacement);
            ++i;
            continue;
        }
        codes.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return codes;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string units;
    for (char32_t code : DecodeUtf8(text)) {
        if (IsHighSurrogate(code) || IsLowSurrogate(code) || code > 0x10FFFF)
            code = Replacement;
        if (code < 0x10000) {
            units.push_back(static_cast<char16_t>(code));
        } else {
            // The 20 bits left are split in two halves of ten. U+1F600 leaves 0xF600, which gives
            // 0xD83D and 0xDE00.
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        }
    }
    return units;
}

std::string Utf16ToUtf8(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // A full pair is joined and the increment inside the expression uses up its second unit.
        // The bounds check lets a high surrogate at the very end fall through to the replacement.
        if (IsHighSurrogate(code) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]))
            code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
        else if (IsHighSurrogate(code) || IsLowSurrogate(code))
            code = Replacement;
        AppendUtf8(text, code);
    }
    return text;
}

}  // namespace engine
