#pragma once

#include <string>

#include "engine/platform/DeviceInfo.h"

namespace Quorvane::Tools {

class DeviceInfoProvider {
public:
    // The engine's unique identifier of the device (engine::platform::DeviceInfo); no caller.
    static std::string GetDeviceId() { return engine::platform::DeviceInfo::DeviceUniqueIdentifier(); }
};

}  // namespace Quorvane::Tools
