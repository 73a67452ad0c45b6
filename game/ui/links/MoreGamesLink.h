#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace Pellrune::Templates::UI {

// Opens the store page of another application (`_appID`) when the button on its object is clicked.
class MoreGamesLink final : public engine::Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickToMarket();

    static void Describe(engine::data::Fields<MoreGamesLink>& fields) {
        fields.Add("_appID", &MoreGamesLink::_appID).Add("_eventName", &MoreGamesLink::_eventName);
    }

private:
    std::string _appID;
    std::string _eventName;
    engine::Handle<engine::ui::Button> _toMarket;
    engine::Event<>::Token _clickListener = 0;
};

}  // namespace Pellrune::Templates::UI
