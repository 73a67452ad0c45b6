#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace engine::crypto {

// The Rijndael block cipher with a 256-bit block and a 256-bit key (Nb = 8, Nk = 8): 14 rounds, rows
// shifted by 0, 1, 3 and 4. This is not AES, which fixes the block at 128 bits; no maintained library
// offers the wide block, so it is written here from the cipher's definition.
class Rijndael256 {
public:
    static constexpr std::size_t BlockSize = 32;
    static constexpr std::size_t KeySize = 32;
    using Block = std::array<std::uint8_t, BlockSize>;

    // Throws std::invalid_argument unless the key has KeySize bytes.
    explicit Rijndael256(std::span<const std::uint8_t> key);

    Block EncryptBlock(const Block& plain) const;
    Block DecryptBlock(const Block& cipher) const;

private:
    static constexpr int Rounds = 14;
    // Round key r is bytes [r * BlockSize, (r + 1) * BlockSize), laid out as the state is: column by column.
    std::array<std::uint8_t, BlockSize*(Rounds + 1)> _roundKeys{};
};

}  // namespace engine::crypto
