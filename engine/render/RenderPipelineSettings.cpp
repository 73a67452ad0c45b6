/*
 * Keeps the render scale within its limits and applies it to a window size; at scale 0.5 a side of
 * 1279 gives 640.
 */
#include "engine/render/RenderPipelineSettings.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

void RenderPipelineSettings::SetRenderScale(float scale) {
    // std::clamp would pass a NaN through, as its comparisons with one are false.
    if (std::isnan(scale))
        return;
    _renderScale = std::clamp(scale, kMinRenderScale, kMaxRenderScale);
}

glm::ivec2 RenderPipelineSettings::SceneSize(glm::ivec2 window) const {
    const auto side = [this](int pixels) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * _renderScale)));
    };
    return {side(window.x), side(window.y)};
}

}  // namespace engine::render
