/*
 * Answers questions about the machine from one process-wide state, filled on demand. The first
 * request for the processor text or the identifier probes the system and caches the result, and
 * later requests return the cached text. A setter fills the same slot, so a value set before the
 * first request keeps the probe from running. The graphics memory size has no probe and starts at
 * its default.
 */
#include "engine/platform/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <optional>
#include <string_view>

#include "engine/crypto/KeyedHash.h"

namespace engine::platform {
namespace {

// The value of the first "name : value" line of /proc/cpuinfo whose name is one of `names`.
std::optional<std::string> CpuInfoField(std::initializer_list<std::string_view> names) {
    std::ifstream cpuInfo("/proc/cpuinfo");
    std::string line;
    // The order of the file's lines decides, not the order of `names`. A file that cannot be
    // opened ends the loop at once and gives nullopt.
    while (std::getline(cpuInfo, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string_view name(line.data(), colon);
        // In "model name\t: X" the colon is at 11, so the name is "model name\t" until the tab is
        // cut. A blank name gives npos, and npos + 1 is 0, hence an empty name.
        name = name.substr(0, name.find_last_not_of(" \t") + 1);
        for (const std::string_view wanted : names) {
            if (name != wanted)
                continue;
            const auto valueStart = line.find_first_not_of(" \t", colon + 1);
            if (valueStart != std::string::npos)
                return line.substr(valueStart);
        }
    }
    return std::nullopt;
}

std::string ProbeProcessorType() {
    // Older ARM kernels name the field "Processor" ("ARMv7 Processor rev 10 (v7l)").
    if (auto model = CpuInfoField({"model name", "Processor"}))
        return *model;
    utsname machine{};
    if (uname(&machine) == 0)
        return machine.machine;
    return "unknown";
}

// The application's key of the hash: a different game on the same machine gets another identifier.
constexpr std::string_view kIdentifierKey = "Latchkey device identifier";

std::string ProbeDeviceIdentifier() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream file(path);
        std::string machineId;
        // getline drops the newline, so it does not enter the hash. An unreadable file or an empty
        // first line moves on to the next path.
        if (std::getline(file, machineId) && !machineId.empty())
            return DeviceInfo::IdentifierFromMachineId(machineId);
    }
    return DeviceInfo::kUnsupportedIdentifier;
}

struct DeviceState {
    int graphicsMemorySize = DeviceInfo::kDefaultGraphicsMemorySizeMB;
    std::optional<std::string> processorType;     // probed on first request
    std::optional<std::string> deviceIdentifier;  // likewise
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

}  // namespace

int DeviceInfo::GraphicsMemorySize() {
    return State().graphicsMemorySize;
}

void DeviceInfo::SetGraphicsMemorySize(int megabytes) {
    State().graphicsMemorySize = megabytes;
}

std::string DeviceInfo::ProcessorType() {
    DeviceState& state = State();
    if (!state.processorType)
        state.processorType = ProbeProcessorType();
    return *state.processorType;
}

void DeviceInfo::SetProcessorType(std::string text) {
    State().processorType = std::move(text);
}

std::string DeviceInfo::DeviceUniqueIdentifier() {
    DeviceState& state = State();
    if (!state.deviceIdentifier)
        state.deviceIdentifier = ProbeDeviceIdentifier();
    return *state.deviceIdentifier;
}

void DeviceInfo::SetDeviceUniqueIdentifier(std::string identifier) {
    State().deviceIdentifier = std::move(identifier);
}

std::string DeviceInfo::IdentifierFromMachineId(const std::string& machineId) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto digest = crypto::HmacSha256(kIdentifierKey, machineId);
    std::string text;
    // Half of the 32-byte digest is used, two digits a byte (0xa7 gives "a7"). Changing the key,
    // the length or the digits would change the identifier of every machine.
    for (std::size_t i = 0; i < 16; ++i) {
        text.push_back(kHex[digest[i] >> 4]);
        text.push_back(kHex[digest[i] & 0x0f]);
    }
    return text;
}

}  // namespace engine::platform
