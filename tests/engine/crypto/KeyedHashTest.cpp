/*
 * Checks PBKDF2 with HMAC-SHA1 and HMAC-SHA256 against published vectors, comparing lower-case
 * hex.
 */
#include "engine/crypto/KeyedHash.h"

#include <gtest/gtest.h>

#include "engine/crypto/CryptoTestSupport.h"

namespace {

using crypto_test::ToHex;
using engine::crypto::BytesOf;
using engine::crypto::Pbkdf2HmacSha1;

struct Pbkdf2Vector {
    std::string password;
    std::string salt;
    int iterations;
    // Expected key in hex; its length also sets how many bytes are requested.
    std::string key;
};

// RFC 6070's vectors.
TEST(Pbkdf2HmacSha1, DerivesThePublishedKeys) {
    using namespace std::string_literals;
    // The s suffix matters in the last vector: a plain literal would end at the embedded zero
    // byte.
    const Pbkdf2Vector vectors[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"s, "sa\0lt"s, 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Pbkdf2Vector& vector : vectors) {
        // Two digits make a byte. The 50-digit key asks for 25 bytes, more than one 20-byte SHA-1
        // block, and the 32-digit key for 16, a shortened block.
        EXPECT_EQ(ToHex(Pbkdf2HmacSha1(vector.password, BytesOf(vector.salt), vector.iterations,
                                       vector.key.size() / 2)),
                  vector.key)
            << vector.password << " x " << vector.iterations;
    }
}

TEST(Pbkdf2HmacSha1, DerivesTheLongPublishedKey) {
#if defined(__SANITIZE_ADDRESS__)
    // Leaves the test at once, so the derivation below does not run.
    GTEST_SKIP() << "16777216 iterations take too long under the sanitizers";
#endif
    EXPECT_EQ(ToHex(Pbkdf2HmacSha1("password", BytesOf("salt"), 16777216, 20)),
              "eefe3d61cd4da4e4e9945b3d6ba2158c2634e984");
}

// RFC 4231's test case 2.
TEST(HmacSha256, GivesThePublishedDigest) {
    // The key comes first, then the message.
    EXPECT_EQ(ToHex(engine::crypto::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

}  // namespace
