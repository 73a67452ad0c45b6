/*
 * Sends a left click and a submit down the same path, onClick before the bound calls, provided the
 * button is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/EventSystem.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable())
        return;
    RaiseThenCall(*this, onClick, persistentCalls);
}

void Button::OnSubmit() {
    if (IsInteractable())
        RaiseThenCall(*this, onClick, persistentCalls);
}

}  // namespace engine::ui
