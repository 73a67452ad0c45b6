#include "engine/platform/DeviceInfo.h"

#include <sys/utsname.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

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

using Digest = std::array<std::uint8_t, 32>;

// SHA-256 (FIPS 180-4) of a byte string.
Digest Sha256(const std::vector<std::uint8_t>& message) {
    static constexpr std::array<std::uint32_t, 64> k{
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    std::array<std::uint32_t, 8> h{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::vector<std::uint8_t> data = message;
    const std::uint64_t bits = static_cast<std::uint64_t>(message.size()) * 8;
    data.push_back(0x80);
    while (data.size() % 64 != 56)
        data.push_back(0);
    for (int i = 7; i >= 0; --i)
        data.push_back(static_cast<std::uint8_t>(bits >> (i * 8)));
    const auto rotr = [](std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
    for (std::size_t block = 0; block < data.size(); block += 64) {
        std::array<std::uint32_t, 64> w{};
        for (int i = 0; i < 16; ++i) {
            const std::uint8_t* b = &data[block + static_cast<std::size_t>(i) * 4];
            w[i] = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
        }
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::array<std::uint32_t, 8> v = h;
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t s1 = rotr(v[4], 6) ^ rotr(v[4], 11) ^ rotr(v[4], 25);
            const std::uint32_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
            const std::uint32_t t1 = v[7] + s1 + ch + k[i] + w[i];
            const std::uint32_t s0 = rotr(v[0], 2) ^ rotr(v[0], 13) ^ rotr(v[0], 22);
            const std::uint32_t maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
            const std::uint32_t t2 = s0 + maj;
            v = {t1 + t2, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
        }
        for (int i = 0; i < 8; ++i)
            h[i] += v[i];
    }
    Digest digest{};
    for (int i = 0; i < 32; ++i)
        digest[i] = static_cast<std::uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
    return digest;
}

// HMAC-SHA-256 (RFC 2104) with a key shorter than the 64-byte block.
Digest HmacSha256(std::string_view key, std::string_view message) {
    std::vector<std::uint8_t> inner(64, 0x36);
    std::vector<std::uint8_t> outer(64, 0x5c);
    for (std::size_t i = 0; i < key.size() && i < 64; ++i) {
        inner[i] ^= static_cast<std::uint8_t>(key[i]);
        outer[i] ^= static_cast<std::uint8_t>(key[i]);
    }
    inner.insert(inner.end(), message.begin(), message.end());
    const Digest innerDigest = Sha256(inner);
    outer.insert(outer.end(), innerDigest.begin(), innerDigest.end());
    return Sha256(outer);
}

// The application's key of the hash: a different game on the same machine gets another identifier.
constexpr std::string_view kIdentifierKey = "Latchkey device identifier";

std::string ProbeDeviceIdentifier() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream file(path);
        std::string machineId;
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
    const Digest digest = HmacSha256(kIdentifierKey, machineId);
    std::string text;
    for (std::size_t i = 0; i < 16; ++i) {
        text.push_back(kHex[digest[i] >> 4]);
        text.push_back(kHex[digest[i] & 0x0f]);
    }
    return text;
}

}  // namespace engine::platform
