#include "game/framework/extensions/RandomExtensions.h"

#include <array>
#include <cstdint>

namespace Pellrune::Tools::Extensions {

std::mt19937& RandomExtensions::Rng() {
    // From the operating system's random source, never the clock.
    static std::mt19937 rng = [] {
        std::random_device device;
        std::array<std::uint32_t, 8> entropy{};
        for (std::uint32_t& word : entropy)
            word = device();
        std::seed_seq seed(entropy.begin(), entropy.end());
        return std::mt19937(seed);
    }();
    return rng;
}

}  // namespace Pellrune::Tools::Extensions
