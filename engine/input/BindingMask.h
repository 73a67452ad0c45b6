#pragma once

#include "engine/input/InputActionDescription.h"

namespace engine::input {

// Whether a binding fits a mask: every text the mask gives (name, id, path, action) is the
// binding's, in any case, and when the mask gives groups the binding is in one of them.
bool MatchesMask(const InputBinding& binding, const InputBinding& mask);

}  // namespace engine::input
