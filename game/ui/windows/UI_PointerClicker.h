#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"

namespace Quorvane::UI {

// The base of clickable interface elements that are not buttons: only the primary button counts.
class UI_PointerClicker : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData& eventData) override {
        if (eventData.button == engine::ui::PointerButton::Left)
            OnClicked();
    }
    virtual void OnClicked() = 0;
};

}  // namespace Quorvane::UI
