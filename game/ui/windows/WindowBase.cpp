#include "game/ui/windows/WindowBase.h"

#include "engine/core/World.h"

namespace Quorvane::UI::Windows {

void WindowBase::CloseWindow() {
    _isOpen = false;
    GetWorld().Destroy(GetGameObject());
}

}  // namespace Quorvane::UI::Windows
