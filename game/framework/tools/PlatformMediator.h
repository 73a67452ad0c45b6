#pragma once

#include "engine/platform/Screen.h"

namespace Quorvane::Tools {

// Platform queries of the tool kit.
//
// The cursor: on a desktop build the tool kit may hand SetCursorState to the engine's cursor lock,
// but the window build already has one owner of that lock, Program::UpdateCursor, which locks the
// cursor every frame while a game runs and no interface takes the pointer, and keeps it free with
// touch controls. A second writer would fight it (the pause panel's close would lock a touch
// player's cursor for good), so SetCursorState only notes the wish in CursorLockState on a desktop
// and leaves engine::window::Cursor alone; on a mobile platform it does nothing at all.
class PlatformMediator {
public:
    // The last state SetCursorState asked for on a desktop; false at start. Nothing reads it.
    inline static bool CursorLockState = false;

    // Whether the game runs on a mobile platform.
    static bool IsMobile() { return engine::platform::Screen::IsMobilePlatform(); }

    static void SetCursorState(bool isLocked) {
        if (!IsMobile())
            CursorLockState = isLocked;
    }
};

}  // namespace Quorvane::Tools
