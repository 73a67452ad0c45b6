/*
 * Takes SimpleCryptographer through round trips, measures the form it stores and feeds it damaged
 * input. The stored text is Base64 over 32 bytes of salt, 32 bytes of vector and then padded
 * 32-byte blocks. The substring offsets, expected sizes and cut lengths below all rest on that
 * layout, so a change of salt, vector or block size means working them out again.
 */
#include "game/persistence/savedata/SimpleCryptographer.h"

#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"

namespace {

using Pellrune::Templates::Utils::SaveData::SimpleCryptographer;

constexpr const char* kPassword = "k3y-0f-t3st";  // 11 characters, as the setting has

TEST(SimpleCryptographer, DeciphersWhatItEnciphered) {
    SimpleCryptographer cryptographer(kPassword);
    for (const std::string text : {"", "{\"IsRated\":true}", "Grüße, \xe2\x9c\x93 \xf0\x9f\x94\x91"})
        EXPECT_EQ(cryptographer.Decrypt(cryptographer.Encrypt(text)), text) << text;
}

TEST(SimpleCryptographer, EachTextHasAFreshSaltAndInitialisationVector) {
    SimpleCryptographer cryptographer(kPassword);
    const std::string first = cryptographer.Encrypt("same");
    const std::string second = cryptographer.Encrypt("same");
    EXPECT_NE(first, second);
    // Forty Base64 characters hold 30 bytes, which lie wholly inside the 32-byte salt.
    EXPECT_NE(first.substr(0, 40), second.substr(0, 40)) << "the salt differs";
    // Characters 44 to 83 hold bytes 33 to 62, inside the vector at bytes 32 to 63. Starting at 44
    // keeps to a four-character group and leaves out the last salt bytes.
    EXPECT_NE(first.substr(44, 40), second.substr(44, 40)) << "so does the initialisation vector";
    EXPECT_EQ(cryptographer.Decrypt(second), "same");
}

TEST(SimpleCryptographer, StoresSaltVectorAndWholePaddedBlocks) {
    SimpleCryptographer cryptographer(kPassword);
    // 64 bytes of salt and vector, then one block of padding alone, or 32 bytes and a block of padding.
    EXPECT_EQ(cryptographer.Encrypt("").size(), 128u);
    // A text that fills its block still gets a whole block of padding: 64 + 32 + 32 = 128 bytes,
    // and Base64 writes them as 43 groups of 4, or 172 characters.
    EXPECT_EQ(cryptographer.Encrypt(std::string(32, 'x')).size(), 172u);
    EXPECT_EQ(cryptographer.Encrypt("\xc3\xa9").size(), 128u) << "two UTF-8 bytes fit one block";
}

TEST(SimpleCryptographer, AnotherPasswordFailsOrGivesOtherText) {
    const std::string text = "{\"SessionCount\":7}";
    const std::string stored = SimpleCryptographer(kPassword).Encrypt(text);
    SimpleCryptographer other("0th3r-k3y-!");
    // Either outcome passes. A wrong key nearly always leaves invalid padding, but by chance the
    // padding can look right, and then the text must differ.
    try {
        EXPECT_NE(other.Decrypt(stored), text);
    } catch (const std::runtime_error&) {
        SUCCEED();  // what the padding check almost always says
    }
}

TEST(SimpleCryptographer, RefusesTextsThatCannotBeItsOwn) {
    SimpleCryptographer cryptographer(kPassword);
    const std::string stored = cryptographer.Encrypt("text");
    const auto bytes = *engine::crypto::Base64Decode(stored);
    // Cuts the decoded bytes and encodes them again, so the Base64 stays valid and the length
    // check is what has to refuse the text.
    const auto base64Of = [&](std::size_t length) {
        return engine::crypto::Base64Encode(engine::crypto::Bytes(bytes.begin(), bytes.begin() + length));
    };
    const std::pair<std::string, std::string> cases[] = {
        {"not Base64", "*not base64*"},          {"truncated text", stored.substr(0, stored.size() - 3)},
        {"salt and vector alone", base64Of(64)}, {"shorter than the salt", base64Of(40)},
        {"part of a block", base64Of(80)},
    };
    for (const auto& [name, text] : cases)
        EXPECT_THROW(cryptographer.Decrypt(text), std::runtime_error) << name;

    // The vector's last byte lies over the last padding byte: changing it spoils the padding.
    auto damaged = bytes;
    // Deciphering combines the vector with the first block, so a flipped vector bit flips the same
    // bit of that block's plain text. "text" fits one block, which makes the first block also the
    // one that carries the padding.
    damaged[63] ^= 0x01;
    EXPECT_THROW(cryptographer.Decrypt(engine::crypto::Base64Encode(damaged)), std::runtime_error);
}

}  // namespace
