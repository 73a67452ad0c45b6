#include "game/ui/buttons/UI_ButtonRewardedAd.h"

namespace Quorvane::UI {

void UI_ButtonRewardedAd::OnClick() {
    const engine::Handle<UI_ButtonRewardedAd> alive(this);
    UI_Button::OnClick();
    if (alive)
        OnRewardReceivedEvent.Raise(_rewardKey);
}

}  // namespace Quorvane::UI
