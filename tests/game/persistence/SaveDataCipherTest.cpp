/*
 * Checks the XOR cipher and the JSON serializer separately, without touching files. The cipher
 * works on the UTF-16 units of a text, so ASCII can be compared byte by byte while wider
 * characters need cases of their own. The serializer tests fix the exact text written, including
 * field order and date form, and then what reading accepts, leaves alone or refuses.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/persistence/savedata/JsonSerializer.h"
#include "game/persistence/savedata/XorCryptographer.h"
#include "tests/game/persistence/SaveDataTestSupport.h"

namespace persistence_test {
namespace {

using Pellrune::Templates::Utils::SaveData::JsonSerializer;
using Pellrune::Templates::Utils::SaveData::RecordJsonError;
using Pellrune::Templates::Utils::SaveData::XorCryptographer;

TEST(XorCryptographer, TwiceGivesTheTextBackAndAsciiIsByteForByte) {
    XorCryptographer cipher(Secrets.EncryptionKey);
    const std::string texts[] = {
        "", R"({"IsRated":false,"NextTimeToAskRateUs":5})",
        "Привет, мир: ключ \xE2\x82\xAC",           // two- and three-byte characters
        "\xF0\x9F\x94\x91 a key \xF0\x9F\x97\x9D",  // surrogate pairs
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::string ciphered = cipher.Encrypt(text);
        // The key is ASCII, so XOR changes only the low seven bits of a unit. Each unit stays in
        // its UTF-8 length class and surrogates stay surrogates, which keeps the byte count.
        EXPECT_EQ(ciphered.size(), text.size());
        EXPECT_EQ(cipher.Decrypt(ciphered), text);
    }
    // XorWithKey counts bytes, so it matches the cipher only for ASCII text such as this one.
    EXPECT_EQ(cipher.Encrypt(texts[1]), XorWithKey(texts[1]));
}

TEST(XorCryptographer, UnitSixteenTakesKeyUnitZeroAndUnitsNotBytesCount) {
    XorCryptographer cipher(Secrets.EncryptionKey);
    const std::string seventeen(17, 'A');
    // The key has 16 units, so unit 16 wraps round to 16 mod 16 = 0.
    EXPECT_EQ(cipher.Encrypt(seventeen)[16], static_cast<char>('A' ^ Secrets.EncryptionKey[0]));

    // "Ж" is one UTF-16 unit in two bytes: the "A" after it is unit 1 and takes key unit 1.
    const std::string ciphered = cipher.Encrypt(
        "\xD0\x96"
        "A");
    ASSERT_EQ(ciphered.size(), 3u);
    // Byte 2 holds the "A"; counting bytes instead of units would have used key unit 2.
    EXPECT_EQ(ciphered[2], static_cast<char>('A' ^ Secrets.EncryptionKey[1]));
}

TEST(XorCryptographer, RefusesToWorkWithoutAValidKey) {
    // The last key has the right length of 16 but ends in a line break, so length alone is not
    // enough. Construction accepts all three; the refusal comes on use.
    for (const std::string& key : {std::string(), std::string("short"), std::string("k7Q#vM2p!Lx9&dR\n")}) {
        XorCryptographer cipher(key);
        EXPECT_THROW(cipher.Encrypt("{}"), std::runtime_error) << key;
        EXPECT_THROW(cipher.Decrypt("{}"), std::runtime_error) << key;
    }
}

TEST(JsonSerializer, WritesANewRecordCompactlyInFieldOrder) {
    JsonSerializer serializer;
    const AnalyticsData fresh;
    EXPECT_EQ(serializer.Serialize(&fresh),
              R"({"IsRated":false,"NextTimeToAskRateUs":5,"SessionCount":0,"TotalPlaytime":0,)"
              R"("RegistrationDay":"0001-01-01T00:00:00"})");
    EXPECT_EQ(serializer.Serialize<AnalyticsData>(nullptr), "null");
    const AnalyticsData some = SomeRecord(3);
    // The fraction 5'358'979 counts steps of 100 ns and prints as seven digits, and a UTC date
    // ends in Z. The new record's date above has neither.
    EXPECT_EQ(serializer.Serialize(&some),
              R"({"IsRated":true,"NextTimeToAskRateUs":9,"SessionCount":3,"TotalPlaytime":125,)"
              R"("RegistrationDay":"2025-03-14T15:09:26.5358979Z"})");
}

TEST(JsonSerializer, ReadsByNameKeepsWhatTheTextLacksAndRefusesBadValues) {
    JsonSerializer serializer;
    AnalyticsData read;
    ASSERT_TRUE(serializer.Deserialize(
        R"({"Unknown":1,"SessionCount":7,"RegistrationDay":"2020-01-02T03:04:05Z"})", read));
    AnalyticsData expected;
    expected.SessionCount = 7;
    expected.RegistrationDay = *engine::platform::ParseDateTime("2020-01-02T03:04:05Z");
    EXPECT_EQ(read, expected);
    EXPECT_EQ(read.RegistrationDay.Kind(), engine::platform::DateTimeKind::Utc);

    AnalyticsData untouched = SomeRecord(1);
    // The text null is no error: the result is false and the record passed in is left as it was.
    EXPECT_FALSE(serializer.Deserialize("null", untouched));
    EXPECT_EQ(untouched, SomeRecord(1));

    // In turn: one above and one below the 32-bit integer range, a number for a bool, a fraction
    // for a whole number, a day that does not exist, and an array in place of an object.
    for (const char* bad :
         {R"({"SessionCount":2147483648})", R"({"SessionCount":-2147483649})", R"({"IsRated":1})",
          R"({"TotalPlaytime":1.5})", R"({"RegistrationDay":"2023-02-30T00:00:00"})", "[1]"}) {
        AnalyticsData record;
        EXPECT_THROW(serializer.Deserialize(bad, record), RecordJsonError) << bad;
    }
    AnalyticsData record;
    // Text that is not JSON at all raises the parser's own exception, not RecordJsonError.
    EXPECT_THROW(serializer.Deserialize("{\"IsRated\":", record), nlohmann::json::parse_error);
}

}  // namespace
}  // namespace persistence_test
