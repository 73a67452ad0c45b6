/*
 * Listens to a button while the component is enabled; a click loads the links asset and opens the
 * channel address found in it. OnDisable hands back the token OnEnable stored.
 */
#include "game/ui/links/JoinUsLink.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/platform/AddressOpener.h"
#include "game/ui/links/LinksConfig.h"

namespace Pellrune::Templates::UI {

void JoinUsLink::OnEnable() {
    if (engine::ui::Button* button = _telegramButton.Get())
        _clickListener = button->onClick.Subscribe([this] { ToTelegramChannel(); });
}

void JoinUsLink::OnDisable() {
    if (engine::ui::Button* button = _telegramButton.Get())
        button->onClick.Unsubscribe(_clickListener);
}

void JoinUsLink::ToTelegramChannel() {
    engine::data::Resources* resources = GetEngine().Service<engine::data::Resources>();
    const auto config = resources ? resources->Load<LinksConfig>(LinksConfig::Path) : nullptr;
    // A missing service, a failed load and an empty address all end here, so OpenAddress is never
    // called with an empty string.
    if (!config || config->TelegramChannelLink.empty()) {
        engine::Log::Error(std::string("JoinUsLink: no channel address in ") + LinksConfig::Path);
        return;
    }
    engine::platform::OpenAddress(config->TelegramChannelLink);
}

}  // namespace Pellrune::Templates::UI
