#pragma once

#include "engine/loc/LocalizedString.h"
#include "game/level/progress/LevelProgressService.h"
#include "game/ui/windows/PopupWindow.h"

namespace Quorvane::UI::Windows {

// The days-left window, shown at the start of a level and after each catch that leaves a day.
class GotchaWindow final : public PopupWindow {
public:
    void Construct(Quorvane::Services::LevelProgress::ILevelProgressService& levelProgress) {
        _levelProgress = &levelProgress;
    }

    void Subscribe() override;
    // The last day hides the number and shows its own text; the texts are resolved now.
    void SetDaysCount(int left);

    static void Describe(engine::data::Fields<GotchaWindow>& fields) {
        DescribePopup(fields);
        fields.Add("_daysCountText", &GotchaWindow::_daysCountText)
            .Add("_daysLeftLocalizedString", &GotchaWindow::_daysLeftLocalizedString)
            .Add("_lastDayLocalizedString", &GotchaWindow::_lastDayLocalizedString);
    }

private:
    engine::Handle<engine::ui::Text> _daysCountText;
    engine::loc::LocalizedString _daysLeftLocalizedString;
    engine::loc::LocalizedString _lastDayLocalizedString;
    Quorvane::Services::LevelProgress::ILevelProgressService* _levelProgress = nullptr;
};

}  // namespace Quorvane::UI::Windows
