/*
 * Encrypts and decrypts single 32-byte blocks. The S-box and its inverse are computed at compile
 * time, and the constructor expands the key into 15 round keys. Both block methods then work on a
 * local copy of the state and only read those keys, so one object can serve many blocks.
 * Decryption runs the inverse steps in the opposite order, with the round keys taken from last to
 * first.
 */
#include "engine/crypto/Rijndael256.h"

#include <algorithm>
#include <stdexcept>

namespace engine::crypto {
namespace {

using Block = Rijndael256::Block;
constexpr int kColumns = 8;   // Nb
constexpr int kKeyWords = 8;  // Nk
// Row r moves left by kRowShift[r] columns (the offsets Rijndael defines for Nb = 8).
constexpr std::array<int, 4> kRowShift{0, 1, 3, 4};

// Multiplication in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    while (b != 0) {
        if (b & 1)
            product ^= a;
        // Doubles a in the field: a bit pushed out at the top is folded back as 0x1b.
        // Multiply(0x80, 2) therefore gives 0x1b, not 0.
        a = static_cast<std::uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
        b >>= 1;
    }
    return product;
}

constexpr std::uint8_t RotateLeft(std::uint8_t x, int n) {
    return static_cast<std::uint8_t>((x << n) | (x >> (8 - n)));
}

// The S-box: the multiplicative inverse (a^254, 0 for 0) under the affine map of the definition.
constexpr std::array<std::uint8_t, 256> MakeSBox() {
    std::array<std::uint8_t, 256> box{};
    for (int value = 0; value < 256; ++value) {
        // a^254 by squaring, few enough steps for every compiler's constant evaluation.
        std::uint8_t inverse = 1;
        auto power = static_cast<std::uint8_t>(value);
        // 254 is 11111110 in binary, so every power but the first is multiplied in. For value 0
        // the second step makes the inverse 0, which is the result the definition wants.
        for (int exponent = 254; exponent != 0; exponent >>= 1) {
            if (exponent & 1)
                inverse = Multiply(inverse, power);
            power = Multiply(power, power);
        }
        box[value] = inverse ^ RotateLeft(inverse, 1) ^ RotateLeft(inverse, 2) ^ RotateLeft(inverse, 3) ^
                     RotateLeft(inverse, 4) ^ 0x63;
    }
    return box;
}

// Swaps index and value. The S-box holds each byte once, so every entry gets filled: box[0x53] is
// 0xed, hence inverse[0xed] is 0x53.
constexpr std::array<std::uint8_t, 256> MakeInverse(const std::array<std::uint8_t, 256>& box) {
    std::array<std::uint8_t, 256> inverse{};
    for (int value = 0; value < 256; ++value)
        inverse[box[value]] = static_cast<std::uint8_t>(value);
    return inverse;
}

constexpr std::array<std::uint8_t, 256> kSBox = MakeSBox();
constexpr std::array<std::uint8_t, 256> kInverseSBox = MakeInverse(kSBox);
static_assert(kSBox[0x00] == 0x63 && kSBox[0x53] == 0xed, "the S-box of the definition");

// The state is 4 rows by 8 columns, stored column by column as the block's bytes are.
std::uint8_t& At(Block& state, int row, int column) {
    return state[static_cast<std::size_t>(row + 4 * column)];
}

// XOR undoes itself, so encryption and decryption share this step.
void AddRoundKey(Block& state, const std::uint8_t* roundKey) {
    for (std::size_t i = 0; i < state.size(); ++i)
        state[i] ^= roundKey[i];
}

void SubBytes(Block& state, const std::array<std::uint8_t, 256>& box) {
    for (std::uint8_t& byte : state)
        byte = box[byte];
}

void ShiftRows(Block& state, bool inverse) {
    // The rows are rewritten in place, so the sources must come from a copy; otherwise later
    // columns would read bytes already moved.
    const Block before = state;
    for (int row = 1; row < 4; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Forward, row 2 fills column 5 from (5 + 3) % 8 = 0; the inverse fills column 0 from
            // (0 + 8 - 3) % 8 = 5 and so puts that byte back. Adding kColumns keeps the index from
            // going negative.
            const int from = (column + (inverse ? kColumns - kRowShift[row] : kRowShift[row])) % kColumns;
            At(state, row, column) = before[static_cast<std::size_t>(row + 4 * from)];
        }
    }
}

// Each column times a fixed polynomial: {02 03 01 01} forward, {0e 0b 0d 09} back, rotated per row.
void MixColumns(Block& state, bool inverse) {
    const std::array<std::uint8_t, 4> coefficients = inverse
                                                         ? std::array<std::uint8_t, 4>{0x0e, 0x0b, 0x0d, 0x09}
                                                         : std::array<std::uint8_t, 4>{2, 3, 1, 1};
    for (int column = 0; column < kColumns; ++column) {
        // Each new byte depends on all four old ones, so the column is saved before any of it is
        // overwritten.
        std::array<std::uint8_t, 4> a{};
        for (int row = 0; row < 4; ++row)
            a[row] = At(state, row, column);
        for (int row = 0; row < 4; ++row) {
            std::uint8_t mixed = 0;
            // The index turns the coefficients right by one place per row: row 1 uses entries 3,
            // 0, 1, 2, which forward are 1, 2, 3, 1. The + 4 keeps it from going negative.
            for (int k = 0; k < 4; ++k)
                mixed ^= Multiply(coefficients[(k - row + 4) % 4], a[k]);
            At(state, row, column) = mixed;
        }
    }
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t> key) {
    if (key.size() != KeySize)
        throw std::invalid_argument("Rijndael-256 needs a key of 32 bytes");
    // Key expansion, four bytes (a word) at a time.
    std::copy(key.begin(), key.end(), _roundKeys.begin());
    std::uint8_t roundConstant = 1;
    // The key itself is words 0 to 7; this fills words 8 to 119, each from the word before it and
    // the one eight places back.
    for (std::size_t word = kKeyWords; word < _roundKeys.size() / 4; ++word) {
        std::array<std::uint8_t, 4> temp{};
        for (int i = 0; i < 4; ++i)
            temp[i] = _roundKeys[4 * (word - 1) + i];
        // The first word of each group of eight is rotated by a byte, substituted and given the
        // round constant in its first byte. The constant doubles in the field: 1 for word 8, 2 for
        // word 16, and 0x1b for word 72, where plain doubling would overflow.
        if (word % kKeyWords == 0) {
            temp = {static_cast<std::uint8_t>(kSBox[temp[1]] ^ roundConstant), kSBox[temp[2]], kSBox[temp[3]],
                    kSBox[temp[0]]};
            roundConstant = Multiply(roundConstant, 2);
        } else if (word % kKeyWords == 4) {
            for (std::uint8_t& byte : temp)
                byte = kSBox[byte];
        }
        for (int i = 0; i < 4; ++i)
            _roundKeys[4 * word + i] = _roundKeys[4 * (word - kKeyWords) + i] ^ temp[i];
    }
}

Rijndael256::Block Rijndael256::EncryptBlock(const Block& plain) const {
    Block state = plain;
    AddRoundKey(state, &_roundKeys[0]);
    for (int round = 1; round <= Rounds; ++round) {
        SubBytes(state, kSBox);
        ShiftRows(state, false);
        // The last round has no MixColumns, which is why DecryptBlock begins without its inverse.
        if (round != Rounds)
            MixColumns(state, false);
        AddRoundKey(state, &_roundKeys[round * BlockSize]);
    }
    return state;
}

Rijndael256::Block Rijndael256::DecryptBlock(const Block& cipher) const {
    Block state = cipher;
    AddRoundKey(state, &_roundKeys[Rounds * BlockSize]);
    // Each pass undoes the substitution and shift of round + 1, then the key and mixing of this
    // round. Shifting moves whole bytes and substitution changes each alone, so those two may run
    // in either order, but the key must come off before the columns are unmixed. Round 0 is only a
    // key, with nothing to unmix.
    for (int round = Rounds - 1; round >= 0; --round) {
        ShiftRows(state, true);
        SubBytes(state, kInverseSBox);
        AddRoundKey(state, &_roundKeys[round * BlockSize]);
        if (round != 0)
            MixColumns(state, true);
    }
    return state;
}

}  // namespace engine::crypto
