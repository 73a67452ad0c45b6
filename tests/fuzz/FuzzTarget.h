#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What every fuzz target defines: libFuzzer calls it with each input, and the corpus replay of the
// test build (ReplayMain.cpp) with each file of the target's corpus folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Turns the engine's console off once (LATCHKEY_FUZZ_LOG=1 keeps it, to see why an input fails):
// millions of inputs each log an error or two.
void QuietConsole();

}  // namespace fuzz
