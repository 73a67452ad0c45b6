#include "engine/ui/SafeArea.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void SafeArea::OnCreate() {
    if (!GetGameObject().GetComponent<RectTransform>())
        Log::Warning("SafeArea on '" + GetGameObject().Name() + "' has no RectTransform to fit");
    Apply();
}

void SafeArea::OnLateUpdate() {
    const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    if (rect && (platform::Screen::SafeArea() != _fittedSafeArea || ParentArea(*rect) != _fittedParentArea))
        Apply();
}

Rect SafeArea::ParentArea(const RectTransform& rect) const {
    return rect.ParentScreenRect();
}

void SafeArea::Apply() {
    RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect)
        return;
    _fittedSafeArea = platform::Screen::SafeArea();
    _fittedParentArea = ParentArea(*rect);
    const Rect& area = _fittedParentArea;
    // No parent area yet (a minimised window): nothing to be a fraction of.
    if (area.size.x <= 0.0f || area.size.y <= 0.0f)
        return;
    const glm::vec2 safeMin{_fittedSafeArea.x, _fittedSafeArea.y};
    const glm::vec2 safeMax = safeMin + glm::vec2(_fittedSafeArea.width, _fittedSafeArea.height);
    rect->anchorMin = glm::clamp((safeMin - area.min) / area.size, 0.0f, 1.0f);
    rect->anchorMax = glm::clamp((safeMax - area.min) / area.size, 0.0f, 1.0f);
    rect->anchoredPosition = glm::vec2(0.0f);
    rect->sizeDelta = glm::vec2(0.0f);
}

}  // namespace engine::ui
