/*
 * Turns the safe area from pixels into anchor fractions. OnCreate finds the rectangle first and
 * then runs UpdateSafeArea, which can be called again to refit and does nothing on an object
 * without a rectangle.
 */
#include "game/ui/helpers/SafeArea.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/SafeArea.h"

namespace Quorvane::UI {

void SafeArea::OnCreate() {
    _rectTransform = GetGameObject().GetComponent<engine::ui::RectTransform>();
    UpdateSafeArea();
}

void SafeArea::UpdateSafeArea() {
    if (!_rectTransform)
        return;
    _safeArea = engine::platform::Screen::SafeArea();
    // On a screen 1000 pixels wide with a safe area from 100 to 900, the anchors run from 0.1 to
    // 0.9 across.
    const engine::ui::Rect screen{{0.0f, 0.0f},
                                  {static_cast<float>(engine::platform::Screen::Width()),
                                   static_cast<float>(engine::platform::Screen::Height())}};
    // Fractions of a screen of no size would be divisions by zero.
    const std::optional<engine::ui::AnchorRange> anchors = engine::ui::SafeAreaAnchors(_safeArea, screen);
    if (!anchors) {
        engine::Log::Warning("SafeArea on '" + GetGameObject().Name() +
                             "': the screen has no size; the layout is left as it is");
        return;
    }
    // Only the anchors are written; the rectangle's own size and offset keep their values.
    _rectTransform->anchorMin = anchors->min;
    _rectTransform->anchorMax = anchors->max;
}

}  // namespace Quorvane::UI
