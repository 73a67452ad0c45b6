#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::UI {

// The holder of a scene's pop-up panels (rate the game, thanks for rating, advert information,
// advert unavailable), reached through Instance; each request shows its panel when the scene has
// one and does nothing otherwise. What a shown panel does is its own components' business.
class PopUpEnabler final : public engine::Component {
public:
    // The holder of the loaded scene; empty while there is none.
    inline static engine::Handle<PopUpEnabler> Instance;

    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.Get() == this)
            Instance = nullptr;
    }

    void ShowRateUsPopUp() { TryShow(_rateUsPopUp.Get()); }
    void ShowRateUsThanksPopUp() { TryShow(_rateUsThanksPopUp.Get()); }
    void ShowAdsErrorPopUp() { TryShow(_adsErrorPopUp.Get()); }
    void ShowAdsInfoPopUp() { SetActive(_adsInfoPopUp.Get(), true); }
    void HideAdsInfoPopUp() { SetActive(_adsInfoPopUp.Get(), false); }

    // Activates the panel when it exists.
    static bool TryShow(engine::Transform* panel) { return SetActive(panel, true); }

    static void Describe(engine::data::Fields<PopUpEnabler>& fields) {
        fields.Add("_rateUsPopUp", &PopUpEnabler::_rateUsPopUp)
            .Add("_rateUsThanksPopUp", &PopUpEnabler::_rateUsThanksPopUp)
            .Add("_adsInfoPopUp", &PopUpEnabler::_adsInfoPopUp)
            .Add("_adsErrorPopUp", &PopUpEnabler::_adsErrorPopUp);
    }

private:
    static bool SetActive(engine::Transform* panel, bool active) {
        if (!panel)
            return false;
        panel->GetGameObject().SetActive(active);
        return true;
    }

    engine::Handle<engine::Transform> _rateUsPopUp;
    engine::Handle<engine::Transform> _rateUsThanksPopUp;
    engine::Handle<engine::Transform> _adsInfoPopUp;
    engine::Handle<engine::Transform> _adsErrorPopUp;
};

}  // namespace Quorvane::UI
