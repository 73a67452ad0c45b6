#include "engine/ui/RectSpace.h"

#include <cmath>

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
    return (screenPoint - PivotOnScreen(rect)) / PixelsPerUnit(rect);
}

glm::vec2 LocalToScreenPoint(const RectTransform& rect, const glm::vec2& localPoint) {
    return PivotOnScreen(rect) + localPoint * PixelsPerUnit(rect);
}

std::array<glm::vec2, 4> ScreenCorners(const RectTransform& rect) {
    const Rect area = rect.ScreenRect();
    const glm::vec2 max = area.Max();
    return {area.min, glm::vec2(area.min.x, max.y), max, glm::vec2(max.x, area.min.y)};
}

}  // namespace engine::ui
