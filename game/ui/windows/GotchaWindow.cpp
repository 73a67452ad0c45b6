/*
 * Fills in the days-left pop-up as it subscribes, reading the count from the running level's
 * progress and choosing between two localized texts.
 */
#include "game/ui/windows/GotchaWindow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/extensions/LocalizationExtensions.h"

namespace Quorvane::UI::Windows {

using Pellrune::Tools::Extensions::LocalizationExtensions;

void GotchaWindow::Subscribe() {
    PopupWindow::Subscribe();
    // Null both when Construct has not supplied the service and when the service has no progress;
    // the base's buttons are already wired by then, so the window can still be answered.
    const auto progress = _levelProgress ? _levelProgress->Progress() : nullptr;
    if (!progress) {
        engine::Log::Error("GotchaWindow: no game is running, so there are no days to show");
        return;
    }
    SetDaysCount(progress->DaysLeft);
}

void GotchaWindow::SetDaysCount(int left) {
    engine::ui::Text* count = _daysCountText.Get();
    // With 3 left the number reads "3" beside the days-left text; with 1 the number is hidden and
    // the last-day text stands alone.
    const bool lastDay = left == 1;
    if (count && lastDay)
        count->GetGameObject().SetActive(false);
    else if (count)
        count->SetText(std::to_string(left));
    if (engine::ui::Text* body = BodyText.Get()) {
        body->SetText(LocalizationExtensions::GetLocalizedStringOrEmpty(lastDay ? _lastDayLocalizedString
                                                                                : _daysLeftLocalizedString));
    }
}

}  // namespace Quorvane::UI::Windows
