#include "engine/platform/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <optional>
#include <string_view>

namespace engine::platform {
namespace {

// The value of the first "name : value" line of /proc/cpuinfo whose name is one of `names`.
std::optional<std::string> CpuInfoField(std::initializer_list<std::string_view> names) {
    std::ifstream cpuInfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuInfo, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string_view name(line.data(), colon);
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

struct DeviceState {
    int graphicsMemorySize = DeviceInfo::kDefaultGraphicsMemorySizeMB;
    std::optional<std::string> processorType;  // probed on first request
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

}  // namespace engine::platform
