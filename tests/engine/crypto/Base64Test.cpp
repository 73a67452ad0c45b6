#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

namespace {

using engine::crypto::Base64Decode;
using engine::crypto::Base64Encode;
using engine::crypto::BytesOf;

// RFC 4648's examples, and bytes past ASCII.
TEST(Base64, EncodesAndDecodesThePublishedExamples) {
    const std::pair<std::string, std::string> examples[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00?", 4), "//4APw=="},
    };
    for (const auto& [plain, text] : examples) {
        EXPECT_EQ(Base64Encode(BytesOf(plain)), text);
        EXPECT_EQ(Base64Decode(text), BytesOf(plain)) << text;
    }
    EXPECT_EQ(Base64Encode(engine::crypto::Bytes(100, 1)).find('\n'), std::string::npos) << "no line breaks";
}

TEST(Base64, RefusesAnyTextButTheCanonicalOne) {
    for (const std::string_view text : {
             "Zg",        // not a multiple of four
             "Zm9vY",     // likewise
             "Zm9\n",     // a line break
             " Zm9",      // a blank OpenSSL would skip
             "Zm9v!A==",  // outside the alphabet
             "Zm-_",      // the URL alphabet
             "Z===",      // three padding characters
             "Zg=a",      // padding before data
             "Zg==Zm9v",  // padding in the middle
             "Zh==",      // unused bits set
             "Zm9=",      // likewise
         })
        EXPECT_FALSE(Base64Decode(text)) << text;
}

}  // namespace
