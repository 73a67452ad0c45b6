/*
 * Flips one stored flag on clicks, submits or code calls, all through Set, which switches the
 * graphic before listeners hear of it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/EventSystem.h"

namespace engine::ui {

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable())
        return;
    SetIsOn(!_isOn);
}

void Toggle::OnSubmit() {
    if (IsInteractable())
        SetIsOn(!_isOn);
}

void Toggle::Set(bool isOn, bool notify) {
    // Also ends the recursion when a listener sets the same state again.
    if (isOn == _isOn)
        return;
    _isOn = isOn;
    UpdateGraphic();
    if (notify)
        RaiseThenCall(*this, onValueChanged, persistentCalls, _isOn);
}

void Toggle::UpdateGraphic() {
    if (Graphic* shown = graphic.Get())
        shown->SetEnabled(_isOn);
}

}  // namespace engine::ui
