/*
 * Draws numbers from one shared Mersenne Twister that is created at first use. SetSeed replaces
 * its state, so later draws repeat from that point.
 */
#include "engine/core/Random.h"

#include <array>
#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator = Random::UnpredictableGenerator();
    return generator;
}

}  // namespace

std::mt19937 Random::UnpredictableGenerator() {
    std::random_device device;
    std::array<std::uint32_t, 8> entropy{};
    for (std::uint32_t& word : entropy)
        word = device();
    std::seed_seq seed(entropy.begin(), entropy.end());
    return std::mt19937(seed);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // The distribution includes both its ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    // Written as a negation so that a NaN bound also returns min.
    if (!(max > min))
        return min;
    // From 2^24 + 1 even steps, so that both ends can come up and a seeded run repeats exactly.
    constexpr std::uint32_t kSteps = 1u << 24;
    // Floats hold integers up to 2^24 exactly, so the top step divides to exactly 1.
    const auto step = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(Generator());
    return min + (max - min) * (static_cast<float>(step) / static_cast<float>(kSteps));
}

void Random::SetSeed(std::uint32_t seed) {
    Generator().seed(seed);
}

}  // namespace engine
