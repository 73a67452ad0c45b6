#pragma once

#include <array>
#include <optional>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;

// The layout of an interface element, kept beside its object's Transform. Anchors and pivot are
// fractions of the parent rectangle; position and size are in canvas units, which the canvas's
// scale factor turns into pixels.
class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // This element's rectangle in screen pixels as laid out: from the parent element's rectangle, or
    // from the screen when this is a canvas's own element or has no element above it. Scale and
    // rotation leave the layout alone; they apply when drawn and hit.
    Rect ScreenRect() const;
    // The rectangle this one is laid out in: the parent element's, or the whole screen.
    Rect ParentScreenRect() const;

    // From laid-out pixels to where they show: the local scale (x, y) and rotation about z of this
    // object and of each element above it, each about its own pivot.
    glm::mat3 LayoutToScreen() const;
    // The rectangle's corners as shown, clockwise from the bottom left.
    std::array<glm::vec2, 4> ShownCorners() const;
    // Whether the rectangle as shown holds the screen point (edges included).
    bool ShowsScreenPoint(const glm::vec2& point) const;
    // Where a screen point lies in the laid-out pixels; none when the element is scaled to nothing.
    std::optional<glm::vec2> ScreenToLaidOut(const glm::vec2& point) const;

    // The nearest canvas on this object or above it; null outside any canvas.
    Canvas* GetCanvas() const;

    static void Describe(data::Fields<RectTransform>& fields) {
        fields.Add("anchorMin", &RectTransform::anchorMin)
            .Add("anchorMax", &RectTransform::anchorMax)
            .Add("pivot", &RectTransform::pivot)
            .Add("anchoredPosition", &RectTransform::anchoredPosition)
            .Add("sizeDelta", &RectTransform::sizeDelta);
    }
};

}  // namespace engine::ui
