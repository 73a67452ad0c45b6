#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::UI {

// Stand-in for the holder of a scene's pop-up panels until the pop-ups land: the rate-the-game panel
// and its thanks panel, each activated on request when the scene has one.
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
    // Activates the panel when it exists.
    static bool TryShow(engine::Transform* panel) {
        if (!panel)
            return false;
        panel->GetGameObject().SetActive(true);
        return true;
    }

    static void Describe(engine::data::Fields<PopUpEnabler>& fields) {
        fields.Add("_rateUsPopUp", &PopUpEnabler::_rateUsPopUp)
            .Add("_rateUsThanksPopUp", &PopUpEnabler::_rateUsThanksPopUp);
    }

private:
    engine::Handle<engine::Transform> _rateUsPopUp;
    engine::Handle<engine::Transform> _rateUsThanksPopUp;
};

}  // namespace Quorvane::UI
