#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's process-wide random generator, seeded from the operating system's random source at
// its first use. Main thread only.
class Random {
public:
    // A uniform integer in [min, max); min itself when the range is empty.
    static int Range(int min, int max);
    // A uniform number in [min, max], both ends included; min itself when max is not above it.
    static float Range(float min, float max);
    // Restarts the sequence from a known seed, for tests and replays.
    static void SetSeed(std::uint32_t seed);
    // A new generator seeded from the operating system's random source (never the clock).
    static std::mt19937 UnpredictableGenerator();
};

}  // namespace engine
