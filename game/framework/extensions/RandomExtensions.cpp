#include "game/framework/extensions/RandomExtensions.h"

#include "engine/core/Random.h"

namespace Pellrune::Tools::Extensions {

std::mt19937& RandomExtensions::Rng() {
    // From the operating system's random source, never the clock.
    static std::mt19937 rng = engine::Random::UnpredictableGenerator();
    return rng;
}

}  // namespace Pellrune::Tools::Extensions
