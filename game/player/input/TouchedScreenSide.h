#pragma once

namespace Quorvane::Input {

// Which half of the screen a finger came down on; only the right half looks around.
enum class TouchedScreenSide { Left = 1, Right = 2 };

}  // namespace Quorvane::Input
