#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"

namespace engine::ui {

float Canvas::ScaleFactor() const {
    const float width = static_cast<float>(platform::Screen::Width());
    const float height = static_cast<float>(platform::Screen::Height());
    // A zero or negative size (bad data, a minimised window) would give log of zero: no scaling then.
    if (width <= 0.0f || height <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
        return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float widthLog = std::log2(width / referenceResolution.x);
    const float heightLog = std::log2(height / referenceResolution.y);
    return std::exp2(widthLog + (heightLog - widthLog) * match);
}

}  // namespace engine::ui
