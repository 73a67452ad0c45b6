#pragma once

#include <optional>

namespace engine::platform {

// The vibration patterns a game may ask for.
enum class HapticPreset { MediumImpact, HeavyImpact, Failure, Warning };

// The process-wide vibration switch; every vibration obeys it. Desktops have no vibration motor, so
// a played preset is only recorded, for tests and for a later device backend to read.
class Haptics {
public:
    static bool Enabled() { return _enabled; }
    static void SetEnabled(bool enabled) { _enabled = enabled; }

    // Nothing happens while the switch is off.
    static void Play(HapticPreset preset) {
        if (!_enabled)
            return;
        _lastPlayed = preset;
        ++_playCount;
    }
    // The last preset played since the record was cleared, and how many were played.
    static std::optional<HapticPreset> LastPlayed() { return _lastPlayed; }
    static int PlayCount() { return _playCount; }
    static void ClearRecord() {
        _lastPlayed.reset();
        _playCount = 0;
    }

private:
    inline static bool _enabled = true;
    inline static std::optional<HapticPreset> _lastPlayed;
    inline static int _playCount = 0;
};

}  // namespace engine::platform
