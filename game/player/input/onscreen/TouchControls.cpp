/*
 * Deactivates its own game object at creation unless the platform reports a touch screen.
 */
#include "game/player/input/onscreen/TouchControls.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

namespace Quorvane::Input {

void TouchControls::OnCreate() {
    if (!engine::platform::Screen::IsTouchScreen())
        GetGameObject().SetActive(false);
}

}  // namespace Quorvane::Input
