#include "engine/ui/Text.h"

namespace engine::ui {

glm::vec2 AnchorFractions(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    if (index < 0 || index > static_cast<int>(TextAnchor::LowerRight))
        return {0.5f, 0.5f};
    // Rows run upper, middle, lower; columns left, centre, right.
    const float across = static_cast<float>(index % 3) * 0.5f;
    const float up = 1.0f - static_cast<float>(index / 3) * 0.5f;
    return {across, up};
}

}  // namespace engine::ui
