#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "game/framework/tools/MyUtils.h"

namespace Quorvane::UI {

// The base of clickable interface elements that are not buttons: only the primary button counts.
class UI_PointerClicker : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData& eventData) override {
        if (Tools::MyUtils::IsOnButtonClick(eventData))
            OnClicked();
    }
    virtual void OnClicked() = 0;
};

}  // namespace Quorvane::UI
