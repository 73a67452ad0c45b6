#include "game/ui/pointer/OnScreenPointerController.h"

namespace Quorvane::UI {

void OnScreenPointerController::OnCreate() {
    Instance = this;
    if (!m_playerCamera)
        m_playerCamera = engine::render::Camera::Main();
}

}  // namespace Quorvane::UI
