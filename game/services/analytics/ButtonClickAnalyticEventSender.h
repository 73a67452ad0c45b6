#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/PointerHandlers.h"

namespace Quorvane::Analytics_QV {

// Sends "click_" + placement + "_" + the object's name in lower case for each left click on its
// object. The name is built at the first click and kept: a later rename changes nothing.
class ButtonClickAnalyticEventSender final : public engine::Component,
                                             public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

    static void Describe(engine::data::Fields<ButtonClickAnalyticEventSender>& fields) {
        fields.Add("_placement", &ButtonClickAnalyticEventSender::_placement);
    }

private:
    std::string _placement;
    std::optional<std::string> _eventText;
};

}  // namespace Quorvane::Analytics_QV
