/*
 * Checks the 256-bit block cipher on single blocks against fixed hex vectors, then through
 * EncryptCbc and DecryptCbc, which add chaining and padding. The chaining tests compare a round
 * trip with its input and hand DecryptCbc malformed data, for which its result must test false.
 * Vectors are kept as hex text, so keys and blocks are decoded on the way in and results encoded
 * for comparison.
 */
#include "engine/crypto/Rijndael256.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/crypto/CryptoTestSupport.h"
#include "engine/crypto/Rijndael256Cbc.h"

namespace {

using crypto_test::FromHex;
using crypto_test::ToHex;
using engine::crypto::Bytes;
using engine::crypto::Rijndael256;

// The hex must decode to at most 32 bytes, since every decoded byte is copied into the block.
// Fewer would leave zeros at the end.
Rijndael256::Block BlockFromHex(std::string_view hex) {
    const Bytes bytes = FromHex(hex);
    Rijndael256::Block block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

// The cipher's published example for a 256-bit block and key.
constexpr std::string_view kKey = "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe";
constexpr std::string_view kPlain = "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8";
constexpr std::string_view kCipher = "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a";

TEST(Rijndael256, EnciphersAndDeciphersThePublishedVector) {
    const Rijndael256 cipher(FromHex(kKey));
    EXPECT_EQ(ToHex(cipher.EncryptBlock(BlockFromHex(kPlain))), kCipher);
    EXPECT_EQ(ToHex(cipher.DecryptBlock(BlockFromHex(kCipher))), kPlain);
}

TEST(Rijndael256, RefusesAKeyOfAnotherSize) {
    EXPECT_THROW(Rijndael256(Bytes(16)), std::invalid_argument);
}

TEST(Rijndael256Cbc, PadsToWholeBlocksAndChains) {
    const Rijndael256 cipher(FromHex(kKey));
    const Rijndael256::Block iv = BlockFromHex(kPlain);
    for (const std::size_t length : {0u, 1u, 31u, 32u, 33u, 64u}) {
        const Bytes plain(length, 0x41);
        const Bytes sealed = engine::crypto::EncryptCbc(cipher, iv, plain);
        // Whole blocks are padded too: 31 bytes give 32, while 32 and 33 both give 64.
        EXPECT_EQ(sealed.size(), (length / 32 + 1) * 32) << length << " bytes get 1 to 32 bytes of padding";
        EXPECT_EQ(engine::crypto::DecryptCbc(cipher, iv, sealed), plain) << length;
    }
    // Equal plain blocks encipher differently once chained.
    const Bytes sealed = engine::crypto::EncryptCbc(cipher, iv, Bytes(64, 0));
    EXPECT_FALSE(std::equal(sealed.begin(), sealed.begin() + 32, sealed.begin() + 32));
}

TEST(Rijndael256Cbc, RefusesBadLengthsAndBadPadding) {
    const Rijndael256 cipher(FromHex(kKey));
    const Rijndael256::Block iv{};
    EXPECT_FALSE(engine::crypto::DecryptCbc(cipher, iv, Bytes{}));
    EXPECT_FALSE(engine::crypto::DecryptCbc(cipher, iv, Bytes(31)));
    EXPECT_FALSE(engine::crypto::DecryptCbc(cipher, iv, Bytes(33)));

    // A block whose last byte deciphers to a count the bytes before it do not repeat.
    Bytes badPadding(32, 0x07);
    // A count of 7 covers bytes 25 to 31, so clearing byte 26 breaks the run while the last byte
    // still says 7.
    badPadding[26] = 0x00;
    const auto block = cipher.EncryptBlock(BlockFromHex(ToHex(badPadding)));
    EXPECT_FALSE(engine::crypto::DecryptCbc(cipher, iv, Bytes(block.begin(), block.end())));
    // Both counts lie just outside 1 to 32. With 33 in all 32 bytes a check for repeated bytes
    // finds no mismatch, so only the range can refuse it.
    for (const std::uint8_t count : {std::uint8_t{0}, std::uint8_t{33}}) {
        const auto sealed = cipher.EncryptBlock(BlockFromHex(ToHex(Bytes(32, count))));
        EXPECT_FALSE(engine::crypto::DecryptCbc(cipher, iv, Bytes(sealed.begin(), sealed.end())))
            << int{count};
    }
}

}  // namespace
