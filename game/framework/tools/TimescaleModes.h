/*
 * Chooses whether a MyUtils::StartTimer wait runs in scaled or real time.
 */
#pragma once

#include <cstdint>

namespace Quorvane::Tools {

enum class TimescaleModes : std::int32_t { Scaled = 0, Unscaled = 1 };

}  // namespace Quorvane::Tools
