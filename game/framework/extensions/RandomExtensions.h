#pragma once

#include <algorithm>
#include <random>
#include <ranges>

#include "game/framework/extensions/RandomSource.h"

namespace Pellrune::Tools::Extensions {

// In-place shuffles on one process-wide generator, seeded unpredictably once per run, so the item
// placement differs from run to run.
class RandomExtensions {
public:
    template <std::ranges::random_access_range Array>
    static void Shuffle(Array&& array) {
        Shuffle(Rng(), array);
    }

    // Descending Fisher-Yates: k in [0, n) for n = length down to 2, then swap n - 1 and k. An
    // array of 0 or 1 element draws nothing; otherwise exactly length - 1 draws.
    template <RandomSource Generator, std::ranges::random_access_range Array>
    static void Shuffle(Generator&& generator, Array&& array) {
        const auto first = std::ranges::begin(array);
        int n = static_cast<int>(std::ranges::distance(array));
        while (n > 1) {
            const int k = NextInRange(generator, 0, n);
            --n;
            std::ranges::iter_swap(first + n, first + k);
        }
    }

private:
    // Created at the first shuffle and never reseeded.
    static std::mt19937& Rng();
};

}  // namespace Pellrune::Tools::Extensions
