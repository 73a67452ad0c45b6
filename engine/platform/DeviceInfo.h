#pragma once

#include <string>

namespace engine::platform {

// What the game may ask about the machine it runs on. The values are process-wide and settable:
// the graphics memory size cannot be asked without a graphics context, so it is a setting that the
// window build may refine and tests change; the processor text is read from the system once.
class DeviceInfo {
public:
    static constexpr int kDefaultGraphicsMemorySizeMB = 4096;

    static int GraphicsMemorySize();  // megabytes
    static void SetGraphicsMemorySize(int megabytes);

    // The processor's own description ("model name" of /proc/cpuinfo), else the machine type.
    static std::string ProcessorType();
    static void SetProcessorType(std::string text);
};

}  // namespace engine::platform
