#pragma once

#include <array>
#include <cstdint>

namespace engine::physics {

// Which pairs of the 32 layers collide with each other; every pair does until told otherwise.
// Symmetric: setting (a, b) sets (b, a).
class LayerCollisionMatrix {
public:
    static constexpr int kLayers = 32;

    LayerCollisionMatrix() { Reset(); }

    bool Collides(int a, int b) const {
        return ValidLayer(a) && ValidLayer(b) && ((_rows[Index(a)] >> Index(b)) & 1u) != 0;
    }
    // False (and nothing changes) for a layer outside 0-31.
    bool SetCollides(int a, int b, bool collide);
    void Reset() { _rows.fill(0xFFFFFFFFu); }
    bool operator==(const LayerCollisionMatrix&) const = default;

    static constexpr bool ValidLayer(int layer) { return layer >= 0 && layer < kLayers; }

private:
    static constexpr unsigned Index(int layer) { return static_cast<unsigned>(layer); }

    std::array<std::uint32_t, kLayers> _rows{};
};

}  // namespace engine::physics
