#pragma once

namespace engine::input {

// The state of one touch, as its "phase" control reports it (as a number).
enum class TouchPhase { None = 0, Began = 1, Moved = 2, Ended = 3, Canceled = 4, Stationary = 5 };

}  // namespace engine::input
