#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Quorvane::Gameplay {

// The kind of floor underfoot. A floor's collider carries the kind's name as its tag ("Wood", ...).
enum class GroundType : std::int32_t { Empty = 0, Wood = 1, Stone = 2, Dirt = 3, Grass = 4, Fabric = 5 };

// Every kind with its name, in enumeration order; the names are the floor tags.
const std::vector<std::pair<std::string, GroundType>>& GroundTypeNames();
// The kind's name; empty for a value outside the enumeration.
std::string GroundTypeName(GroundType type);

}  // namespace Quorvane::Gameplay
