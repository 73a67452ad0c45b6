#include "engine/ui/RectTransform.h"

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

const RectTransform* ParentElement(const GameObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

Canvas* RectTransform::GetCanvas() const {
    for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
        if (Canvas* canvas = at->GetGameObject().GetComponent<Canvas>())
            return canvas;
    }
    return nullptr;
}

Rect RectTransform::ScreenRect() const {
    const RectTransform* parent = ParentElement(GetGameObject());
    // A canvas that is not nested covers the screen whatever its own fields say.
    if (GetGameObject().GetComponent<Canvas>() && !parent)
        return WholeScreen();

    const Rect area = parent ? parent->ScreenRect() : WholeScreen();
    const Canvas* canvas = GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;

    const glm::vec2 anchorLow = area.min + anchorMin * area.size;
    const glm::vec2 anchorHigh = area.min + anchorMax * area.size;
    const glm::vec2 size = (anchorHigh - anchorLow) + sizeDelta * scale;
    const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition * scale;
    return Rect{pivotPoint - size * pivot, size};
}

}  // namespace engine::ui
