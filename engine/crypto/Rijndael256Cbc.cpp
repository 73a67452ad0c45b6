/*
 * Encrypts and decrypts texts of any length by chaining blocks. Each plain block is XORed with the
 * cipher block before it, or with the IV for the first, so decryption needs the same IV and the
 * blocks in the same order. Padding is added before encryption and checked and removed after
 * decryption.
 */
#include "engine/crypto/Rijndael256Cbc.h"

#include <algorithm>

namespace engine::crypto {
namespace {

constexpr std::size_t kBlock = Rijndael256::BlockSize;

// The caller must leave a full block after offset; both loops do, as they step through whole
// blocks.
Rijndael256::Block BlockAt(const Bytes& bytes, std::size_t offset) {
    Rijndael256::Block block{};
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), kBlock, block.begin());
    return block;
}

}  // namespace

Bytes EncryptCbc(const Rijndael256& cipher, const Rijndael256::Block& iv, const Bytes& plain) {
    Bytes padded = plain;
    // Ranges from 1 to 32: 5 bytes get 27 more, and 32 bytes get another 32.
    const std::size_t padding = kBlock - plain.size() % kBlock;
    padded.insert(padded.end(), padding, static_cast<std::uint8_t>(padding));

    Bytes out;
    out.reserve(padded.size());
    Rijndael256::Block chain = iv;
    for (std::size_t offset = 0; offset < padded.size(); offset += kBlock) {
        Rijndael256::Block block = BlockAt(padded, offset);
        for (std::size_t i = 0; i < kBlock; ++i)
            block[i] ^= chain[i];
        chain = cipher.EncryptBlock(block);
        out.insert(out.end(), chain.begin(), chain.end());
    }
    return out;
}

std::optional<Bytes> DecryptCbc(const Rijndael256& cipher, const Rijndael256::Block& iv,
                                const Bytes& cipherText) {
    if (cipherText.empty() || cipherText.size() % kBlock != 0)
        return std::nullopt;
    Bytes out;
    out.reserve(cipherText.size());
    Rijndael256::Block chain = iv;
    for (std::size_t offset = 0; offset < cipherText.size(); offset += kBlock) {
        const Rijndael256::Block block = BlockAt(cipherText, offset);
        Rijndael256::Block plain = cipher.DecryptBlock(block);
        for (std::size_t i = 0; i < kBlock; ++i)
            plain[i] ^= chain[i];
        // The next block needs this cipher block, not the plain one.
        chain = block;
        out.insert(out.end(), plain.begin(), plain.end());
    }
    const std::uint8_t padding = out.back();
    // The range test comes first, so that the iterator below cannot point before the start of out.
    if (padding == 0 || padding > kBlock ||
        !std::all_of(out.end() - padding, out.end(), [&](std::uint8_t byte) { return byte == padding; }))
        return std::nullopt;
    out.resize(out.size() - padding);
    return out;
}

}  // namespace engine::crypto
