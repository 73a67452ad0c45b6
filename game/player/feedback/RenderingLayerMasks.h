#pragma once

#include <cstdint>

namespace Quorvane::Gameplay {

// Rendering-layer bits that fit Highlighter::SetOutlineLayer. Outline colours are passed as colours,
// so nothing in the game picks renderers by these yet.
struct RenderingLayerMasks {
    static constexpr std::uint32_t Main = 1;
    static constexpr std::uint32_t White = 32;
    static constexpr std::uint32_t Red = 64;
    static constexpr std::uint32_t Yellow = 128;
};

}  // namespace Quorvane::Gameplay
