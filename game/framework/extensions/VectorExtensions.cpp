#include "game/framework/extensions/VectorExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Pellrune::Tools::Extensions {
namespace {

int FloorToInt(float value) {
    const double floored = std::floor(static_cast<double>(value));
    if (std::isnan(floored))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::lowest();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(floored, lowest, highest));
}

// Ties to the even neighbour, whatever the floating-point rounding mode is.
double RoundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

// Scaled in double, so the float's exact binary value decides: 0.125 is exact and to two digits is
// the tie 12.5, going to 0.12; 2.675 is stored just below, so it goes to 2.67 and is no tie.
float RoundTo(float value, int digits) {
    const double scale = std::pow(10.0, std::clamp(digits, 0, 15));
    return static_cast<float>(RoundHalfToEven(static_cast<double>(value) * scale) / scale);
}

}  // namespace

glm::ivec3 VectorExtensions::FloorToVector3Int(glm::vec3 v) {
    return {FloorToInt(v.x), FloorToInt(v.y), FloorToInt(v.z)};
}

glm::ivec3 VectorExtensions::FloorToVector3Int(glm::vec3 v, float offset) {
    return FloorToVector3Int(v + offset);
}

glm::vec3 VectorExtensions::Round(glm::vec3 v, int digits) {
    return {RoundTo(v.x, digits), RoundTo(v.y, digits), RoundTo(v.z, digits)};
}

glm::quat VectorExtensions::Round(glm::quat q, int digits) {
    glm::quat rounded;
    rounded.x = RoundTo(q.x, digits);
    rounded.y = RoundTo(q.y, digits);
    rounded.z = RoundTo(q.z, digits);
    rounded.w = RoundTo(q.w, digits);
    return rounded;
}

}  // namespace Pellrune::Tools::Extensions
