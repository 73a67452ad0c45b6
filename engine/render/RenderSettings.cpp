/*
 * Turns a distance into fog visibility by the chosen mode, then clamps it. With the default
 * density 0.01 in the squared mode, distance 100 gives exp(-1), about 0.37.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

float RenderSettings::FogVisibility(float distance) const {
    if (!fog)
        return 1.0f;
    float visibility = 1.0f;
    switch (fogMode) {
        case FogMode::Linear: {
            const float span = fogEndDistance - fogStartDistance;
            // A zero span is a wall of fog at the end distance.
            visibility =
                span > 0.0f ? (fogEndDistance - distance) / span : (distance < fogEndDistance ? 1.0f : 0.0f);
            break;
        }
        case FogMode::Exponential:
            visibility = std::exp(-fogDensity * distance);
            break;
        case FogMode::ExponentialSquared: {
            const float thickness = fogDensity * distance;
            visibility = std::exp(-thickness * thickness);
            break;
        }
    }
    // The linear formula leaves the range outside its span: from 0 to 300, distance 450 gives
    // -0.5.
    return std::clamp(visibility, 0.0f, 1.0f);
}

}  // namespace engine::render
