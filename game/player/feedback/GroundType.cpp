/*
 * Links each floor kind to its tag name through one table, which both functions use.
 */
#include "game/player/feedback/GroundType.h"

#include <algorithm>

namespace Quorvane::Gameplay {

const std::vector<std::pair<std::string, GroundType>>& GroundTypeNames() {
    // Built once, on the first call, so the returned reference stays valid afterwards.
    static const std::vector<std::pair<std::string, GroundType>> names = {
        {"Empty", GroundType::Empty}, {"Wood", GroundType::Wood},   {"Stone", GroundType::Stone},
        {"Dirt", GroundType::Dirt},   {"Grass", GroundType::Grass}, {"Fabric", GroundType::Fabric}};
    return names;
}

std::string GroundTypeName(GroundType type) {
    const auto& names = GroundTypeNames();
    // Matches on the pair's second part: Stone gives "Stone", while a cast value of 6 finds
    // nothing.
    const auto found = std::ranges::find(names, type, &std::pair<std::string, GroundType>::second);
    return found == names.end() ? std::string() : found->first;
}

}  // namespace Quorvane::Gameplay
