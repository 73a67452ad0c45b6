/*
 * Turns a primary click or a submit, as filtered by UI_PointerClicker, into a WindowService::Open
 * call for the id set in the data.
 */
#pragma once

#include "engine/data/TypeRegistry.h"
#include "game/ui/services/WindowService.h"
#include "game/ui/windows/UI_PointerClicker.h"

namespace Quorvane::UI {

// Opens its window when clicked.
class OpenWindowButton final : public UI_PointerClicker {
public:
    void Construct(Services::WindowService& windowService) { _windowService = &windowService; }

    void OnClicked() override {
        // A click that comes before Construct does nothing.
        if (_windowService)
            _windowService->Open(_windowId);
    }

    static void Describe(engine::data::Fields<OpenWindowButton>& fields) {
        fields.Add("_windowId", &OpenWindowButton::_windowId);
    }

private:
    // Filled through Describe; a button whose data sets no id passes None to the service.
    Windows::WindowId _windowId = Windows::WindowId::None;
    Services::WindowService* _windowService = nullptr;
};

}  // namespace Quorvane::UI
