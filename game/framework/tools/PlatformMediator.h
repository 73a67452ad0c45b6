#pragma once

namespace Quorvane::Tools {

// Platform queries of the tool kit. The window build locks the cursor itself while a game runs and
// no interface takes the pointer, so the cursor state asked for here changes nothing.
class PlatformMediator {
public:
    inline static bool CursorLockState = false;

    static bool IsMobile() { return false; }
    static void SetCursorState(bool /*isLocked*/) {}
};

}  // namespace Quorvane::Tools
