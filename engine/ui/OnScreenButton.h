#pragma once

#include <string>

#include "engine/data/TypeRegistry.h"
#include "engine/ui/OnScreenControl.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

// A button on the screen that presses a device button: 1 into its control while a pointer holds it
// down, 0 when it is released ("<Gamepad>/buttonSouth").
class OnScreenButton final : public OnScreenControl, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::string ControlPath() const override { return _controlPath; }
    void SetControlPath(std::string path) override { _controlPath = std::move(path); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    static void Describe(data::Fields<OnScreenButton>& fields) {
        fields.Add("controlPath", &OnScreenButton::_controlPath);
    }

private:
    std::string _controlPath;
};

}  // namespace engine::ui
