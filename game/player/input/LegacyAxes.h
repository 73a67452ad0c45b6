#pragma once

namespace Quorvane::Input {

// The old named axes that a few demonstration components read, from the keys held at the last input
// update: -1, 0 or 1, and 0 without an input module.
class LegacyAxes {
public:
    // "Horizontal": a or the left arrow -1, d or the right arrow +1.
    static float Horizontal();
    // "Vertical": s or the down arrow -1, w or the up arrow +1.
    static float Vertical();
};

}  // namespace Quorvane::Input
