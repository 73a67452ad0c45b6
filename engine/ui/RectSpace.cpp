/*
 * Converts between screen pixels and a rectangle's canvas units in two stages: the layout matrix
 * or its inverse deals with scale and turn, then the pivot and the canvas scale deal with the
 * laid-out pixels.
 */
#include "engine/ui/RectSpace.h"

#include <cmath>

#include "engine/core/GameObject.h"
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
    const glm::vec2 pivot = PivotOnScreen(rect);
    // Without an inverse the pivot stands in, giving (0, 0). With the pivot at (100, 50) and scale
    // 2, a laid-out point (140, 50) gives (20, 0).
    return (rect.ScreenToLaidOut(screenPoint).value_or(pivot) - pivot) / PixelsPerUnit(rect);
}

void PlacePivotAt(RectTransform& rect, const glm::vec2& screenPoint) {
    const Transform* parent = rect.GetTransform().Parent();
    const RectTransform* parentRect =
        parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
    // The parent's space is enough: the rectangle's own scale and turn are about its pivot and
    // leave that point in place.
    const glm::vec2 laidOut =
        parentRect ? parentRect->ScreenToLaidOut(screenPoint).value_or(screenPoint) : screenPoint;
    const Rect area = rect.ParentScreenRect();
    const glm::vec2 anchorLow = area.min + rect.anchorMin * area.size;
    const glm::vec2 anchorHigh = area.min + rect.anchorMax * area.size;
    // Where the pivot lies when anchoredPosition is zero. This mirrors RectTransform::ScreenRect
    // and must change with it.
    const glm::vec2 reference = anchorLow + (anchorHigh - anchorLow) * rect.pivot;
    rect.anchoredPosition = (laidOut - reference) / PixelsPerUnit(rect);
}

glm::vec2 LocalToScreenPoint(const RectTransform& rect, const glm::vec2& localPoint) {
    const glm::vec2 laidOut = PivotOnScreen(rect) + localPoint * PixelsPerUnit(rect);
    return glm::vec2(rect.LayoutToScreen() * glm::vec3(laidOut, 1.0f));
}

glm::vec2 SizeInCanvasUnits(const RectTransform& rect) {
    return rect.ScreenRect().size / PixelsPerUnit(rect);
}

std::array<glm::vec2, 4> ScreenCorners(const RectTransform& rect) {
    return rect.ShownCorners();
}

}  // namespace engine::ui
