/*
 * Checks UTF-8 decoding and conversion to and from UTF-16, with U+FFFD standing in for broken
 * input.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, DecodesAndMarksBrokenBytes) {
    EXPECT_EQ(engine::DecodeUtf8("A\xC3\xA9\xD0\x96"), (std::vector<char32_t>{U'A', U'\u00E9', U'\u0416'}));
    EXPECT_EQ(engine::DecodeUtf8("\xC3"), (std::vector<char32_t>{U'\uFFFD'}));
    // Decoding goes on after a bad byte, so the z survives.
    EXPECT_EQ(engine::DecodeUtf8("\xFFz"), (std::vector<char32_t>{U'\uFFFD', U'z'}));
}

TEST(Utf8, ConvertsToUtf16AndBack) {
    struct Case {
        const char* utf8;
        std::u16string utf16;
    };
    // For U+1F511, subtracting 0x10000 leaves 0xF511: its upper bits 0x3D give D83D, its lower ten
    // 0x111 give DD11.
    const Case cases[] = {
        {"", u""},
        {"plain", u"plain"},
        {"\xD0\x94\xD0\xB0 \xE2\x82\xAC", u"\u0414\u0430 \u20AC"},
        {"\xF0\x9F\x94\x91!", u"\xD83D\xDD11!"},  // a key, beyond the basic plane: a surrogate pair
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(engine::Utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(engine::Utf16ToUtf8(c.utf16), c.utf8);
    }
    // All three bytes together yield one mark.
    EXPECT_EQ(engine::Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD");    // a surrogate written as UTF-8
    EXPECT_EQ(engine::Utf16ToUtf8(u"\xD83Dx"), "\xEF\xBF\xBDx");  // a half pair
}

}  // namespace
