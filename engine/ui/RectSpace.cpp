#include "engine/ui/RectSpace.h"

#include <cmath>

#include <glm/mat3x3.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Pixels per canvas unit; 1 outside a canvas, and where the scale is unusable (it divides).
float PixelsPerUnit(const RectTransform& rect) {
    const Canvas* canvas = rect.GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

glm::vec2 PivotOnScreen(const RectTransform& rect) {
    const Rect area = rect.ScreenRect();
    return area.min + area.size * rect.pivot;
}

}  // namespace

glm::vec2 ScreenToLocalPoint(const RectTransform& rect, const glm::vec2& screenPoint) {
    const glm::mat3 toScreen = rect.LayoutToScreen();
    const glm::vec2 laidOut = std::abs(glm::determinant(toScreen)) < 1e-12f
                                  ? PivotOnScreen(rect)
                                  : glm::vec2(glm::inverse(toScreen) * glm::vec3(screenPoint, 1.0f));
    return (laidOut - PivotOnScreen(rect)) / PixelsPerUnit(rect);
}

glm::vec2 LocalToScreenPoint(const RectTransform& rect, const glm::vec2& localPoint) {
    const glm::vec2 laidOut = PivotOnScreen(rect) + localPoint * PixelsPerUnit(rect);
    return glm::vec2(rect.LayoutToScreen() * glm::vec3(laidOut, 1.0f));
}

std::array<glm::vec2, 4> ScreenCorners(const RectTransform& rect) {
    return rect.ShownCorners();
}

}  // namespace engine::ui
