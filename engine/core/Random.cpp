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
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

void Random::SetSeed(std::uint32_t seed) {
    Generator().seed(seed);
}

}  // namespace engine
