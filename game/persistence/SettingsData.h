#pragma once

namespace Quorvane::Data {

// The user's settings; no defaults of its own (the store's defaults apply when they are read).
struct SettingsData {
    float MusicVolume = 0.0f;
    float SfxVolume = 0.0f;
    float Sensitivity = 0.0f;
    int QualityLevel = 0;
    bool DynamicDPIEnabled = false;
    bool HapticEnabled = false;
    bool DebugEnabled = false;
};

}  // namespace Quorvane::Data
