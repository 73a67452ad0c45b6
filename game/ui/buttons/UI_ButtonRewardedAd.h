#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/services/ads/AdReward.h"
#include "game/services/ads/AdsService.h"
#include "game/ui/buttons/UI_Button.h"

namespace Quorvane::UI {

// A button that shows a rewarded advert for its reward key and, once the advert has paid out under
// that same key, raises OnRewardReceivedEvent with it. One text is the key, the advert's placement
// and the reward's name. Greyed out with its waiting indicator while no advert is ready.
class UI_ButtonRewardedAd final : public UI_Button {
public:
    // The name of what was earned.
    engine::Event<std::string> OnRewardReceivedEvent;

    void Construct(Ads::ServiceAds::AdsService& adsService) { _adsService = &adsService; }

    const std::string& RewardKey() const { return _rewardKey; }
    void SetRewardKey(std::string newKey) { _rewardKey = std::move(newKey); }
    void ApplyReward() {}

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnClick() override;

    static void Describe(engine::data::Fields<UI_ButtonRewardedAd>& fields) {
        DescribeButton(fields);
        fields.Add("_notActiveColor", &UI_ButtonRewardedAd::_notActiveColor)
            .Add("_background", &UI_ButtonRewardedAd::_background)
            .Add("_loading", &UI_ButtonRewardedAd::_loading)
            .Add("_rewardKey", &UI_ButtonRewardedAd::_rewardKey);
    }

private:
    void SetAvailableStatus(bool isReady);
    void OnGettingReward(const Ads::AdReward& reward);

    glm::vec4 _notActiveColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Handle<engine::ui::Image> _background;
    engine::Handle<engine::Transform> _loading;
    std::string _rewardKey = "reward_1";
    glm::vec4 _activeColor{1.0f};
    Ads::ServiceAds::AdsService* _adsService = nullptr;
    engine::Event<bool>::Token _availabilityToken = 0;
};

}  // namespace Quorvane::UI
