#pragma once

#include <array>

#include <glm/vec2.hpp>

namespace engine::ui {

class RectTransform;

// Conversions between screen pixels and a rectangle's own space: canvas units from its pivot, x right
// and y up. A child anchored at its parent's pivot (anchorMin = anchorMax = the parent's pivot) has
// its pivot at the local point given as its anchoredPosition, which is how pointers and labels are
// put over a screen point, such as a world object's through Camera::WorldToScreenPoint.

// `screenPoint` in `rect`'s own space.
glm::vec2 ScreenToLocalPoint(const RectTransform& rect, const glm::vec2& screenPoint);

// Moves `rect` so that its pivot shows at `screenPoint`, whatever its anchors, its canvas's scale and
// the scale and turn of the elements above it.
void PlacePivotAt(RectTransform& rect, const glm::vec2& screenPoint);

// A point of `rect`'s own space on the screen; the pivot is local (0, 0).
glm::vec2 LocalToScreenPoint(const RectTransform& rect, const glm::vec2& localPoint);

// `rect`'s laid-out width and height in canvas units, however it is anchored.
glm::vec2 SizeInCanvasUnits(const RectTransform& rect);

// `rect`'s corners in screen pixels, clockwise from the bottom left: bottom left, top left, top right,
// bottom right.
std::array<glm::vec2, 4> ScreenCorners(const RectTransform& rect);

}  // namespace engine::ui
