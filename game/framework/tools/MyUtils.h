#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/framework/tools/TimescaleModes.h"

namespace Quorvane::Tools {

class MyUtils {
public:
    // Calls back after `time` seconds of scaled or real frame time, on the host's routine (the
    // global runner when none is given); never when the host goes away first.
    static engine::RoutineHandle StartTimer(float time, std::function<void()> onCallback,
                                            engine::Component* host = nullptr,
                                            TimescaleModes mode = TimescaleModes::Scaled);
};

}  // namespace Quorvane::Tools
