#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Quorvane::UI {

// The screen in whole pixels.
struct ScreenSize {
    int width = 0;
    int height = 0;
};

// How a pointer keeps to the screen: the margins at its edges as fractions of the width (x) and
// height (y), and whether an item out of view is pointed at from a circle round the centre instead
// of from the edge.
struct PointerLayout {
    glm::vec2 offset_local{0.0f};
    bool moveInCircle = false;
    float circleSizeNormalized = 0.5f;
};

// Where a pointer goes this frame: screen pixels from the bottom left, whole numbers, and the turn
// about the screen's z axis in radians (an arrow drawn along +x points at the item).
struct PointerPlacement {
    bool isPointerInScreen = false;
    float angle = 0.0f;
    glm::vec2 position{0.0f};
};

// The pointer's per-frame geometry, apart from any object, so it can be checked on any screen.
class OnScreenPointerMath {
public:
    // In view exactly when in front of the camera and strictly inside the screen: a point on an
    // edge, or at depth 0, is out.
    static bool IsPointerInScreen(const glm::vec3& screenPoint, ScreenSize screen);
    // The offset from the screen's centre towards `angle`: on the circle, or far outside the screen
    // so that the margins put it on the edge band.
    static glm::vec2 PositionPointerObjectOffScreen(float angle, ScreenSize screen,
                                                    const PointerLayout& layout);
    // Keeps the point inside the margins, then cuts it toward zero to a whole pixel. Margins above
    // half the screen would put the lower bound above the upper one; they meet at the centre instead.
    static glm::vec2 ClampToOffsetBounds(float x, float y, ScreenSize screen, const glm::vec2& offset_local);
    // The whole step for a camera's screen point (z the depth in front of the camera).
    static PointerPlacement Place(const glm::vec3& screenPoint, ScreenSize screen,
                                  const PointerLayout& layout);
};

}  // namespace Quorvane::UI
