#pragma once

namespace engine::window {

// Whether the pointer is held by the window for looking (hidden, reporting motion only) or free
// for the interface. The game locks it while it plays and frees it when it shows its cursor; the
// window applies the change at its next event pump. Headless runs keep the flag and nothing else.
class Cursor {
public:
    static bool Locked() { return _locked; }
    static void SetLocked(bool locked) { _locked = locked; }

private:
    inline static bool _locked = false;
};

}  // namespace engine::window
