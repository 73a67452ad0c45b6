/*
 * Forwards each draw to the engine's global generator and holds no state itself.
 */
#include "game/framework/extensions/RandomService.h"

#include "engine/core/Random.h"

namespace Quorvane::Stable::Randomiser {

int RandomService::Next(int minValue, int maxValue) {
    return engine::Random::Range(minValue, maxValue);
}

}  // namespace Quorvane::Stable::Randomiser
