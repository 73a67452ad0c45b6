#pragma once

#include <optional>

namespace engine::platform {

// The vibration patterns a game may ask for.
enum class HapticPreset { MediumImpact, HeavyImpact, Failure, Warning };

// A vibration of one strength for a time: amplitude and frequency 0 to 1, duration in seconds.
struct HapticConstant {
    float amplitude = 0.0f;
    float frequency = 0.0f;
    float duration = 0.0f;
};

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
    static void PlayConstant(float amplitude, float frequency, float duration) {
        if (!_enabled)
            return;
        _lastConstant = HapticConstant{amplitude, frequency, duration};
        ++_playCount;
    }
    // The last preset and the last constant vibration played since the record was cleared, and how
    // many vibrations of either kind were played.
    static std::optional<HapticPreset> LastPlayed() { return _lastPlayed; }
    static std::optional<HapticConstant> LastConstant() { return _lastConstant; }
    static int PlayCount() { return _playCount; }
    static void ClearRecord() {
        _lastPlayed.reset();
        _lastConstant.reset();
        _playCount = 0;
    }

private:
    inline static bool _enabled = true;
    inline static std::optional<HapticPreset> _lastPlayed;
    inline static std::optional<HapticConstant> _lastConstant;
    inline static int _playCount = 0;
};

}  // namespace engine::platform
