#pragma once

#include "engine/core/Object.h"
#include "engine/platform/HapticReceiver.h"
#include "engine/platform/Haptics.h"

namespace Quorvane::Settings {

// A wrapper over the haptics library (no caller: the game plays the library's presets directly).
// Setting HapticsEnabled sets the given receiver's switch and the global one; reading it reads the
// global one.
class HapticProvider {
public:
    explicit HapticProvider(engine::platform::HapticReceiver& hapticReceiver)
        : _hapticReceiver(&hapticReceiver) {}

    bool HapticsEnabled() const { return engine::platform::Haptics::Enabled(); }
    void SetHapticsEnabled(bool enabled) {
        if (engine::platform::HapticReceiver* receiver = _hapticReceiver.Get())
            receiver->SetHapticsEnabled(enabled);
        engine::platform::Haptics::SetEnabled(enabled);
    }

    void PlayPreset(engine::platform::HapticPreset preset) { engine::platform::Haptics::Play(preset); }
    void PlayConstant(float amplitude, float frequency, float duration) {
        engine::platform::Haptics::PlayConstant(amplitude, frequency, duration);
    }

private:
    engine::Handle<engine::platform::HapticReceiver> _hapticReceiver;
};

}  // namespace Quorvane::Settings
