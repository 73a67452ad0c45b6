#pragma once

#include <string_view>

namespace engine::window {

// The keyboard device's key name for an SDL scancode; empty for keys it has no control for.
std::string_view KeyNameForScancode(int scancode);

}  // namespace engine::window
