#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/ui/buttons/UI_Button.h"

namespace Quorvane::UI {

// Stand-in for the rewarded-advert button: a click pays out under its key; adverts come later.
class UI_ButtonRewardedAd final : public UI_Button {
public:
    // The name of what was earned: the key at the moment of the payout.
    engine::Event<std::string> OnRewardReceivedEvent;

    const std::string& RewardKey() const { return _rewardKey; }
    void SetRewardKey(std::string newKey) { _rewardKey = std::move(newKey); }

    void OnClick() override;

    static void Describe(engine::data::Fields<UI_ButtonRewardedAd>& fields) {
        DescribeButton(fields);
        fields.Add("_rewardKey", &UI_ButtonRewardedAd::_rewardKey);
    }

private:
    std::string _rewardKey = "reward_1";
};

}  // namespace Quorvane::UI
