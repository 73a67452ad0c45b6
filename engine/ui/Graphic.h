#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace engine::ui {

class RectTransform;

// Something drawn on a canvas, in its object's rectangle. A raycast target catches the pointer
// whatever its colour, so a fully transparent image still blocks what lies beneath it.
class Graphic : public Component {
public:
    const glm::vec4& Color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    // The colour's alpha, so that tweens can fade a single graphic.
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // A multiplier over the colour, drawn but never stored in it: a control lights its graphic while
    // hovered or selected this way and leaves the colour to whoever else sets it.
    const glm::vec4& Tint() const { return _tint; }
    void SetTint(const glm::vec4& tint) { _tint = tint; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // Null when the object has no rectangle, which leaves the graphic out of raycasts.
    RectTransform* GetRectTransform() const;

    template <class T>
    static void DescribeGraphic(data::Fields<T>& fields) {
        fields.Add("color", &Graphic::_color).Add("raycastTarget", &Graphic::_raycastTarget);
    }

private:
    glm::vec4 _color{1.0f};
    glm::vec4 _tint{1.0f};
    bool _raycastTarget = true;
};

}  // namespace engine::ui
