#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/services/ads/AdsService.h"

namespace Quorvane::UI {

// A panel that stops game time while it is shown and brings in some of its children a little after
// it. Showing and hiding its object drives it; the delays run on real time.
class PausePanel final : public engine::Component {
public:
    void Construct(Ads::ServiceAds::AdsService& adsService) { _adsService = &adsService; }

    void OnEnable() override;
    void OnDisable() override;

    void SetHideAdBanner(bool hide) { _hideAdBanner = hide; }

    static void Describe(engine::data::Fields<PausePanel>& fields) {
        fields.Add("_delayedObjects", &PausePanel::_delayedObjects)
            .Add("_activationDelay", &PausePanel::_activationDelay)
            .Add("_setPause", &PausePanel::_setPause)
            .Add("_unlockCursorOnEnable", &PausePanel::_unlockCursorOnEnable)
            .Add("_lockCursorOnDisable", &PausePanel::_lockCursorOnDisable)
            .Add("_showAdBanner", &PausePanel::_showAdBanner)
            .Add("_hideAdBanner", &PausePanel::_hideAdBanner);
    }

private:
    std::vector<engine::Handle<engine::Transform>> _delayedObjects;
    float _activationDelay = 1.5f;
    bool _setPause = true;
    bool _unlockCursorOnEnable = true;
    bool _lockCursorOnDisable = true;
    bool _showAdBanner = false;
    bool _hideAdBanner = false;
    Ads::ServiceAds::AdsService* _adsService = nullptr;
    std::vector<engine::tween::Tween> _pendingActivations;
};

}  // namespace Quorvane::UI
