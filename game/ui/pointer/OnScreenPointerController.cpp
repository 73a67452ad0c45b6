/*
 * Publishes itself through Instance and fills an empty camera handle with the main camera, at
 * creation and again at a later lookup.
 */
#include "game/ui/pointer/OnScreenPointerController.h"

namespace Quorvane::UI {

void OnScreenPointerController::OnCreate() {
    Instance = this;
    if (!m_playerCamera)
        m_playerCamera = engine::render::Camera::Main();
}

engine::render::Camera* OnScreenPointerController::playerCamera() const {
    if (!m_playerCamera)
        m_playerCamera = engine::render::Camera::Main();
    return m_playerCamera.Get();
}

}  // namespace Quorvane::UI
