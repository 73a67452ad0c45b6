/*
 * Packs layers into one word: Of(3) is 8, and joined with Of(0) it is 9. Layers must be 0-31,
 * because a shift by 32 or more is undefined.
 */
#pragma once

#include <cstdint>

namespace engine {

// A set of the 32 physics layers, one bit each.
struct LayerMask {
    std::uint32_t value = 0;

    static constexpr LayerMask Of(int layer) { return LayerMask{1u << static_cast<unsigned>(layer)}; }
    static constexpr LayerMask Everything() { return LayerMask{0xFFFFFFFFu}; }
    constexpr bool Contains(int layer) const { return (value >> static_cast<unsigned>(layer)) & 1u; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask{value | other.value}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
