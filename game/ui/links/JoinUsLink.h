/*
 * Declares a component whose button is filled in through a described field, while its click
 * subscription is kept as private runtime state.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace Pellrune::Templates::UI {

// Opens the game's channel (LinksConfig.TelegramChannelLink) when its button is clicked.
class JoinUsLink final : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void ToTelegramChannel();

    static void Describe(engine::data::Fields<JoinUsLink>& fields) {
        fields.Add("_telegramButton", &JoinUsLink::_telegramButton);
    }

private:
    engine::Handle<engine::ui::Button> _telegramButton;
    // Written by OnEnable and used by OnDisable; it is left out of Describe.
    engine::Event<>::Token _clickListener = 0;
};

}  // namespace Pellrune::Templates::UI
