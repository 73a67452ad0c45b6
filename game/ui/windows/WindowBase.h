#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "game/ui/windows/WindowId.h"

namespace Quorvane::UI::Windows {

// The root component of a window template. Opening, fading and pausing come with the window framework.
class WindowBase : public engine::Component {
public:
    Windows::WindowId Id() const { return _windowId; }
    bool IsOpen() const { return _isOpen; }
    virtual void OpenWindow() { _isOpen = true; }
    virtual void CloseWindow();

    template <class Self>
    static void Describe(engine::data::Fields<Self>& fields) {
        fields.Add("_windowId", &WindowBase::_windowId);
    }

private:
    Windows::WindowId _windowId = Windows::WindowId::None;
    bool _isOpen = false;
};

}  // namespace Quorvane::UI::Windows
