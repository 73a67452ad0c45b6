/*
 * Builds the name table for Ease by asking EaseName for each value below kEaseCount, then
 * registers it and the ShakeSettings record with the type registry.
 */
#include "engine/tween/TweenTypes.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Wobble.h"

namespace engine::tween {

void RegisterTweenTypes(data::TypeRegistry& types) {
    std::vector<std::pair<std::string, Ease>> eases;
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        eases.emplace_back(std::string(EaseName(ease)), ease);
    }
    types.Enum<Ease>(std::move(eases));
    types.Record<ShakeSettings>("ShakeSettings");
}

}  // namespace engine::tween
