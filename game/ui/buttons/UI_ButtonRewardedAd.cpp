#include "game/ui/buttons/UI_ButtonRewardedAd.h"

#include "game/framework/tools/MyUtils.h"

namespace Quorvane::UI {

void UI_ButtonRewardedAd::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (Tools::MyUtils::IsOnButtonClick(eventData))
        OnClick();
}

void UI_ButtonRewardedAd::OnClick() {
    OnRewardReceivedEvent.Raise(_rewardKey);
}

}  // namespace Quorvane::UI
