#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvane::Gameplay {
class HidePlace;
}

namespace Quorvane::UI {

// The level's heads-up display: the icons of the actions the player can take now, the prompt of the
// aimed-at object, and the blood overlay of a pursuer's hit. It learns every state from the player's
// events, so it is right from its first frame on. An icon shows while its image is enabled.
class HUDView final : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    static void Describe(engine::data::Fields<HUDView>& fields) {
        fields.Add("_interactText", &HUDView::_interactText)
            .Add("_standImage", &HUDView::_standImage)
            .Add("_crouchImage", &HUDView::_crouchImage)
            .Add("_unhideImage", &HUDView::_unhideImage)
            .Add("_interactImage", &HUDView::_interactImage)
            .Add("_dropImage", &HUDView::_dropImage)
            .Add("bloodScreen", &HUDView::bloodScreen);
    }

private:
    void OnEnteredHidePlace(Gameplay::HidePlace& hidePlace);
    void OnExitedHidePlace();
    void OnCrouched();
    void OnStandUp();
    void OnAbilityToInteractChanged(bool canInteract, const std::string& label);
    void OnItemPickedUp(bool isUp);
    void OnHitPlayer();

    engine::Handle<engine::ui::Text> _interactText;
    engine::Handle<engine::ui::Image> _standImage;
    engine::Handle<engine::ui::Image> _crouchImage;
    engine::Handle<engine::ui::Image> _unhideImage;
    engine::Handle<engine::ui::Image> _interactImage;
    engine::Handle<engine::ui::Image> _dropImage;
    engine::Handle<engine::anim::Animation> bloodScreen;

    engine::Event<>::Token _crouchedToken = 0, _standUpToken = 0, _exitedToken = 0, _hitToken = 0;
    engine::Event<Gameplay::HidePlace&>::Token _enteredToken = 0;
    engine::Event<bool, const std::string&>::Token _interactToken = 0;
    engine::Event<bool>::Token _pickedUpToken = 0;
};

}  // namespace Quorvane::UI
