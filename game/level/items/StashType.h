#pragma once

#include <cstdint>

namespace Quorvane::Gameplay {

// Size class of items and stashes; the placement does not consult it.
enum class StashType : std::int32_t { Small = 0, Middle = 1, Big = 2 };

}  // namespace Quorvane::Gameplay
