#pragma once

#include <concepts>
#include <random>
#include <type_traits>

#include "engine/core/Random.h"

namespace Pellrune::Tools::Extensions {

// A generator that draws a uniform integer in [minValue, maxValue) itself, as IRandomService does.
template <class G>
concept BoundedRandom = requires(G& generator, int minValue, int maxValue) {
    { generator.Next(minValue, maxValue) } -> std::convertible_to<int>;
};

// What the shuffles and random choices draw from: a bounded generator or any standard one.
template <class G>
concept RandomSource =
    BoundedRandom<std::remove_cvref_t<G>> || std::uniform_random_bit_generator<std::remove_cvref_t<G>>;

// A uniform integer in [minValue, maxValue); minValue when the range is empty.
template <RandomSource G>
int NextInRange(G& generator, int minValue, int maxValue) {
    if constexpr (BoundedRandom<std::remove_cvref_t<G>>) {
        return generator.Next(minValue, maxValue);
    } else {
        if (maxValue <= minValue)
            return minValue;
        return std::uniform_int_distribution<int>(minValue, maxValue - 1)(generator);
    }
}

// The engine's global generator as a source.
struct EngineRandom {
    int Next(int minValue, int maxValue) const { return engine::Random::Range(minValue, maxValue); }
};

}  // namespace Pellrune::Tools::Extensions
