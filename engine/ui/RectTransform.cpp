/*
 * Lays elements out from their parents' rectangles and maps the result to where it shows.
 * ScreenRect goes up the parent chain and works in unscaled, unturned pixels; LayoutToScreen
 * gathers scale and turn into one matrix, which the corners and the hit test both use. Nothing is
 * cached, so a changed field counts from the next call on.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

Rect WholeScreen() {
    return Rect{
        {0.0f, 0.0f},
        {static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height())}};
}

// Looks at the direct parent only: a parent object without a RectTransform ends the chain, and the
// element below it is laid out in the whole screen.
const RectTransform* ParentElement(const GameObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

// Scale and turn about `pivot`, as 2-D homogeneous coordinates.
glm::mat3 AboutPivot(const glm::vec2& pivot, const glm::vec2& scale, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // glm takes the numbers column by column, so the offsets stand in the third column. The
    // product works from right to left: with pivot (10, 0), scale 2 and a quarter turn, (11, 0)
    // goes to (1, 0), (2, 0), (0, 2) and ends at (10, 2).
    const glm::mat3 toOrigin(1, 0, 0, 0, 1, 0, -pivot.x, -pivot.y, 1);
    const glm::mat3 scaleAndTurn(c * scale.x, s * scale.x, 0, -s * scale.y, c * scale.y, 0, 0, 0, 1);
    const glm::mat3 back(1, 0, 0, 0, 1, 0, pivot.x, pivot.y, 1);
    return back * scaleAndTurn * toOrigin;
}

}  // namespace

glm::mat3 RectTransform::LayoutToScreen() const {
    const RectTransform* parent = ParentElement(GetGameObject());
    const glm::mat3 above = parent ? parent->LayoutToScreen() : glm::mat3(1.0f);
    const Transform& transform = GetTransform();
    const glm::vec3 scale = transform.LocalScale();
    if (scale.x == 1.0f && scale.y == 1.0f && transform.LocalRotation() == glm::quat(1, 0, 0, 0))
        return above;
    // The turn about z: the angle that the local x axis makes in the screen plane.
    const glm::vec3 xAxis = transform.LocalRotation() * glm::vec3(1, 0, 0);
    const Rect rect = ScreenRect();
    // The matrix from above is applied last, because this pivot is given in laid-out pixels,
    // before any ancestor's scale or turn.
    return above * AboutPivot(rect.min + rect.size * pivot, glm::vec2(scale), std::atan2(xAxis.y, xAxis.x));
}

std::array<glm::vec2, 4> RectTransform::ShownCorners() const {
    const Rect rect = ScreenRect();
    const glm::mat3 toScreen = LayoutToScreen();
    const glm::vec2 max = rect.Max();
    const auto shown = [&](float x, float y) { return glm::vec2(toScreen * glm::vec3(x, y, 1.0f)); };
    return {shown(rect.min.x, rect.min.y), shown(rect.min.x, max.y), shown(max.x, max.y),
            shown(max.x, rect.min.y)};
}

std::optional<glm::vec2> RectTransform::ScreenToLaidOut(const glm::vec2& point) const {
    const glm::mat3 toScreen = LayoutToScreen();
    // A zero scale on any element of the chain makes the determinant zero, and the inverse would
    // divide by it.
    if (std::abs(glm::determinant(toScreen)) < 1e-12f)
        return std::nullopt;
    return glm::vec2(glm::inverse(toScreen) * glm::vec3(point, 1.0f));
}

bool RectTransform::ShowsScreenPoint(const glm::vec2& point) const {
    // A rectangle scaled to nothing shows nowhere.
    const std::optional<glm::vec2> laidOut = ScreenToLaidOut(point);
    return laidOut && ScreenRect().Contains(*laidOut);
}

Canvas* RectTransform::GetCanvas() const {
    for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
        if (Canvas* canvas = at->GetGameObject().GetComponent<Canvas>())
            return canvas;
    }
    return nullptr;
}

Rect RectTransform::ParentScreenRect() const {
    const RectTransform* parent = ParentElement(GetGameObject());
    return parent ? parent->ScreenRect() : WholeScreen();
}

Rect RectTransform::ScreenRect() const {
    // A canvas that is not nested covers the screen whatever its own fields say.
    if (GetGameObject().GetComponent<Canvas>() && !ParentElement(GetGameObject()))
        return WholeScreen();

    const Rect area = ParentScreenRect();
    const Canvas* canvas = GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;

    const glm::vec2 anchorLow = area.min + anchorMin * area.size;
    const glm::vec2 anchorHigh = area.min + anchorMax * area.size;
    // sizeDelta adds to the span between the anchors. With anchors 0 and 1 in a parent 400 pixels
    // wide, a sizeDelta of -20 at scale 2 gives 360; with both anchors at one point it is the
    // whole size.
    const glm::vec2 size = (anchorHigh - anchorLow) + sizeDelta * scale;
    const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition * scale;
    return Rect{pivotPoint - size * pivot, size};
}

}  // namespace engine::ui
