#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Quorvane::Tools {

class CoroutineRunner;

// The one owner of the game's time scale. Pauses are not counted: one Unpause resumes whatever
// paused before. Its state is class-wide; the installer constructs one object to set it up.
class TimeMediator {
public:
    // The default host of MyUtils::StartTimer.
    inline static engine::Handle<class CoroutineRunner> CoroutineRunner;
    inline static engine::Event<float> OnScaleChanged;

    explicit TimeMediator(class CoroutineRunner& runner);

    static float GetTimeScale();
    static void SetTimeScale(float timeScale);
    static void Pause() { SetTimeScale(0.0f); }
    static void Unpause() { SetTimeScale(1.0f); }
};

}  // namespace Quorvane::Tools
