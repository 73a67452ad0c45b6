#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace engine::platform {

// A scene's own vibration switch, kept as scene data ("hapticsEnabled", on by default). It does not
// drive the process-wide switch (Haptics::SetEnabled) by itself: whoever changes one changes both.
class HapticReceiver final : public Component {
public:
    bool HapticsEnabled() const { return _hapticsEnabled; }
    void SetHapticsEnabled(bool enabled) { _hapticsEnabled = enabled; }

    static void Describe(data::Fields<HapticReceiver>& fields) {
        fields.Add("hapticsEnabled", &HapticReceiver::_hapticsEnabled);
    }

private:
    bool _hapticsEnabled = true;
};

}  // namespace engine::platform
