#pragma once

namespace Quorvane::Input {

// Which of a stick's axes count.
enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

}  // namespace Quorvane::Input
