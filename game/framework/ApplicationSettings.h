#pragma once

#include "engine/platform/ApplicationInfo.h"

namespace Latchkey {

inline constexpr engine::platform::ApplicationInfo kApplication{"com.pellrune.latchkey", "0.1.0", "latchkey"};

}  // namespace Latchkey
