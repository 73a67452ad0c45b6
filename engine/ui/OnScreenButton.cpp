/*
 * Sends 1 on press and 0 on release; the up arrives even after the pointer slides off.
 */
#include "engine/ui/OnScreenButton.h"

namespace engine::ui {

void OnScreenButton::OnPointerDown(PointerEventData& /*eventData*/) {
    SendValueToControl(1.0f);
}

void OnScreenButton::OnPointerUp(PointerEventData& /*eventData*/) {
    SendValueToControl(0.0f);
}

}  // namespace engine::ui
