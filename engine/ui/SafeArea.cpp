/*
 * Turns the screen's safe area into anchors on the object's RectTransform. Each late update
 * compares the safe area and the parent rectangle with those of the last fit, and fits again only
 * when one differs.
 */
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

std::optional<AnchorRange> SafeAreaAnchors(const platform::PixelRect& safeArea, const Rect& area) {
    // Guards the divisions below.
    if (area.size.x <= 0.0f || area.size.y <= 0.0f)
        return std::nullopt;
    const glm::vec2 safeMin{safeArea.x, safeArea.y};
    const glm::vec2 safeMax = safeMin + glm::vec2(safeArea.width, safeArea.height);
    // A safe area from y 100 to 2000 in a parent from 0 to 2000 gives 0.05 and 1. Clamping matters
    // when the parent covers only part of the safe area.
    return AnchorRange{glm::clamp((safeMin - area.min) / area.size, 0.0f, 1.0f),
                       glm::clamp((safeMax - area.min) / area.size, 0.0f, 1.0f)};
}

void SafeArea::Apply() {
    RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect)
        return;
    // Remembered before the early return, so an area without size is not tried again each frame
    // but only once something changes.
    _fittedSafeArea = platform::Screen::SafeArea();
    _fittedParentArea = ParentArea(*rect);
    // No parent area yet (a minimised window): nothing to be a fraction of.
    const std::optional<AnchorRange> anchors = SafeAreaAnchors(_fittedSafeArea, _fittedParentArea);
    if (!anchors)
        return;
    rect->anchorMin = anchors->min;
    rect->anchorMax = anchors->max;
    rect->anchoredPosition = glm::vec2(0.0f);
    rect->sizeDelta = glm::vec2(0.0f);
}

}  // namespace engine::ui
