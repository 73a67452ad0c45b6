#pragma once

#include "engine/platform/ApplicationInfo.h"

namespace Latchkey {

inline constexpr engine::platform::ApplicationInfo kApplication{"com.pellrune.latchkey", "0.1.0", "latchkey"};

// The privacy-policy page that the advert consent flow shows.
inline constexpr const char* kPrivacyPolicyAddress = "https://pellrune.example/latchkey/privacy";

}  // namespace Latchkey
