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

    // A stable identifier of this machine for this game: 32 lower-case hex digits, the same on every
    // run. It is an application-specific keyed hash (HMAC-SHA-256) of the system's machine id
    // (/etc/machine-id, else /var/lib/dbus/machine-id), so the machine id itself is never given
    // out; kUnsupportedIdentifier where the system has none. Read once.
    static constexpr const char* kUnsupportedIdentifier = "n/a";
    static std::string DeviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string identifier);
    // The keyed hash behind it, for a machine id given as text (exposed for tests).
    static std::string IdentifierFromMachineId(const std::string& machineId);
};

}  // namespace engine::platform
