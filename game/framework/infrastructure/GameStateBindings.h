#pragma once

#include "engine/di/Container.h"

namespace Quorvane::Infrastructure {

// The four game states, each created at once, and the state machine that holds them.
void BindGameStates(engine::di::Container& container);

}  // namespace Quorvane::Infrastructure
