#pragma once

namespace engine::platform {

// The process-wide vibration switch; every vibration obeys it. Desktops have no vibration motor, so
// only the switch exists here.
class Haptics {
public:
    static bool Enabled() { return _enabled; }
    static void SetEnabled(bool enabled) { _enabled = enabled; }

private:
    inline static bool _enabled = true;
};

}  // namespace engine::platform
