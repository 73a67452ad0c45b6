/*
 * Takes the button from its own object at creation, listens to it while enabled, and on a click
 * builds a store address from _appID and opens it. OnCreate has to come before OnEnable, which
 * subscribes nothing while the handle is empty.
 */
#include "game/ui/links/MoreGamesLink.h"

#include "engine/core/GameObject.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/StorePage.h"

namespace Pellrune::Templates::UI {

void MoreGamesLink::OnCreate() {
    _toMarket = GetGameObject().GetComponent<engine::ui::Button>();
}

void MoreGamesLink::OnEnable() {
    if (engine::ui::Button* button = _toMarket.Get())
        _clickListener = button->onClick.Subscribe([this] { OnClickToMarket(); });
}

void MoreGamesLink::OnDisable() {
    if (engine::ui::Button* button = _toMarket.Get())
        button->onClick.Unsubscribe(_clickListener);
}

void MoreGamesLink::OnClickToMarket() {
    engine::platform::OpenAddress(engine::platform::StorePageAddress(_appID));
}

}  // namespace Pellrune::Templates::UI
