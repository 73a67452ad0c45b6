/*
 * Turns a left click into one analytics event, whose text is put together once and then reused.
 */
#include "game/services/analytics/ButtonClickAnalyticEventSender.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/services/analytics/Analytics.h"

namespace Quorvane::Analytics_QV {

void ButtonClickAnalyticEventSender::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (eventData.button != engine::ui::PointerButton::Left)
        return;
    if (!_eventText) {
        std::string name = GetGameObject().Name();
        // The parameter is unsigned char because std::tolower is undefined for negative values
        // other than EOF, which a plain char can hold.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        _eventText = "click_" + _placement + "_" + name;
    }
    Analytics::LogEvent(*_eventText);
}

}  // namespace Quorvane::Analytics_QV
