#include "game/ui/buttons/UI_ButtonRewardedAd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quorvane::UI {

void UI_ButtonRewardedAd::OnCreate() {
    UI_Button::OnCreate();
    if (const engine::ui::Image* background = _background.Get())
        _activeColor = background->Color();
}

void UI_ButtonRewardedAd::OnEnable() {
    UI_Button::OnEnable();
    SetAvailableStatus(_adsService && _adsService->IsRewardedReady());
}

// Listens from its first frame on, also while hidden, so its look is right when it shows again.
void UI_ButtonRewardedAd::OnStart() {
    if (_adsService)
        _availabilityToken = _adsService->OnRewardedAvailableStatusChanged.Subscribe(
            [this](bool isReady) { SetAvailableStatus(isReady); });
}

void UI_ButtonRewardedAd::OnDestroy() {
    if (_adsService)
        _adsService->OnRewardedAvailableStatusChanged.Unsubscribe(_availabilityToken);
    _availabilityToken = 0;
    UI_Button::OnDestroy();
}

void UI_ButtonRewardedAd::SetAvailableStatus(bool isReady) {
    SetInteractable(isReady);
    if (engine::ui::Image* background = _background.Get())
        background->SetColor(isReady ? _activeColor : _notActiveColor);
    if (engine::Transform* loading = _loading.Get())
        loading->GetGameObject().SetActive(!isReady);
}

void UI_ButtonRewardedAd::OnClick() {
    const engine::Handle<UI_ButtonRewardedAd> alive(this);
    UI_Button::OnClick();
    if (!alive)
        return;
    SetAvailableStatus(false);
    if (!_adsService) {
        engine::Log::Error("UI_ButtonRewardedAd on '" + GetGameObject().Name() +
                           "' was not injected; no advert");
        return;
    }
    // The service keeps the callback until the advert pays out, which may be after this button has
    // gone with its scene: the handle then reads empty and nothing is called.
    _adsService->ShowRewarded(
        [alive](const Ads::AdReward& reward) {
            if (UI_ButtonRewardedAd* button = alive.Get())
                button->OnGettingReward(reward);
        },
        _rewardKey);
}

void UI_ButtonRewardedAd::OnGettingReward(const Ads::AdReward& reward) {
    if (reward.Name == _rewardKey)
        OnRewardReceivedEvent.Raise(reward.Name);
}

}  // namespace Quorvane::UI
