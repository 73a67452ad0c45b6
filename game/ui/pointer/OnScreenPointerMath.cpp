/*
 * Works out where the indicator for a projected point belongs on the screen and at what angle.
 * Place tests the point, moves one that is off the screen outwards from the centre along its
 * angle, and clamps the result to the margins. No state is kept between calls.
 */
#include "game/ui/pointer/OnScreenPointerMath.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::UI {
namespace {

// Beyond half the screen the two bounds of an axis would cross.
float UsableMargin(float margin) {
    // A margin of 0.7 becomes 0.5, which puts both bounds in the middle; NaN or infinity becomes
    // no margin at all.
    return std::isfinite(margin) ? std::min(margin, 0.5f) : 0.0f;
}

// The margin is a share of the size: 0.25 of 1920 keeps values between 480 and 1440.
float ClampAxis(float value, float size, float margin) {
    const float lower = margin * size;
    const float upper = size - margin * size;
    if (value < lower)
        return lower;
    if (value > upper)
        return upper;
    return value;
}

}  // namespace

bool OnScreenPointerMath::IsPointerInScreen(const glm::vec3& screenPoint, ScreenSize screen) {
    // The borders themselves count as off the screen, and so does a depth of zero.
    return screenPoint.z > 0.0f && screenPoint.x > 0.0f && screenPoint.x < static_cast<float>(screen.width) &&
           screenPoint.y > 0.0f && screenPoint.y < static_cast<float>(screen.height);
}

glm::vec2 OnScreenPointerMath::PositionPointerObjectOffScreen(float angle, ScreenSize screen,
                                                              const PointerLayout& layout) {
    const auto width = static_cast<float>(screen.width);
    const auto height = static_cast<float>(screen.height);
    // The offset is relative to the centre. On 1920 by 1080 a circle size of 0.5 gives a radius of
    // 270; without the circle it is 3840, far enough out for the clamp to bring the point back to
    // the margin.
    const float radius = layout.moveInCircle ? layout.circleSizeNormalized * (std::min(width, height) * 0.5f)
                                             : 2.0f * std::max(width, height);
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

glm::vec2 OnScreenPointerMath::ClampToOffsetBounds(float x, float y, ScreenSize screen,
                                                   const glm::vec2& offset_local) {
    const float clampedX = ClampAxis(x, static_cast<float>(screen.width), UsableMargin(offset_local.x));
    const float clampedY = ClampAxis(y, static_cast<float>(screen.height), UsableMargin(offset_local.y));
    return {std::trunc(clampedX), std::trunc(clampedY)};
}

// On 1920 by 1080 with margins of 0.25 and no circle, the point (2400, 540) in front of the camera
// has angle 0, moves out to (4800, 540) and is clamped to (1440, 540). Behind the camera the
// direction flips and x ends at 480.
PointerPlacement OnScreenPointerMath::Place(const glm::vec3& screenPoint, ScreenSize screen,
                                            const PointerLayout& layout) {
    PointerPlacement placement;
    placement.isPointerInScreen = IsPointerInScreen(screenPoint, screen);
    glm::vec2 point{screenPoint.x, screenPoint.y};
    if (!placement.isPointerInScreen) {
        const glm::vec2 centre{static_cast<float>(screen.width / 2), static_cast<float>(screen.height / 2)};
        glm::vec2 towards = point - centre;
        // Behind the camera the projection comes out mirrored through the centre.
        if (screenPoint.z < 0.0f)
            towards = -towards;
        placement.angle = std::atan2(towards.y, towards.x);
        point = PositionPointerObjectOffScreen(placement.angle, screen, layout) + centre;
    }
    // Points on the screen are clamped too, so one close to the border is also moved in to the
    // margin.
    placement.position = ClampToOffsetBounds(point.x, point.y, screen, layout.offset_local);
    return placement;
}

}  // namespace Quorvane::UI
