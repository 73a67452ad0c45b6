#pragma once

#include "engine/core/Routine.h"

namespace Quorvane::Tools {

// Runs background routines of plain services on a host scene object.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual engine::RoutineHandle StartCoroutine(engine::Routine routine) = 0;
};

}  // namespace Quorvane::Tools
