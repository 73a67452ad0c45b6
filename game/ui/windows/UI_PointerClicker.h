#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/NavigationHandlers.h"
#include "engine/ui/PointerHandlers.h"
#include "game/framework/tools/MyUtils.h"

namespace Quorvane::UI {

// The base of clickable interface elements that are not buttons: only the primary button counts.
// With a Selectable on its object, keys and pads press it by submitting it.
class UI_PointerClicker : public engine::Component,
                          public engine::ui::IPointerClickHandler,
                          public engine::ui::ISubmitHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData& eventData) override {
        if (Tools::MyUtils::IsOnButtonClick(eventData))
            OnClicked();
    }
    void OnSubmit() override { OnClicked(); }
    virtual void OnClicked() = 0;
};

}  // namespace Quorvane::UI
