#include "game/framework/tools/TimeMediator.h"

#include "engine/core/Engine.h"
#include "game/framework/tools/CoroutineRunner.h"

namespace Quorvane::Tools {

// No scene holds a feedback time manager, so every change goes straight to the engine.
TimeMediator::TimeMediator(class CoroutineRunner& runner) {
    CoroutineRunner = &runner;
}

float TimeMediator::GetTimeScale() {
    return engine::Engine::Current().Time().TimeScale();
}

void TimeMediator::SetTimeScale(float timeScale) {
    engine::Engine::Current().Time().SetTimeScale(timeScale);
    OnScaleChanged.Raise(timeScale);
}

}  // namespace Quorvane::Tools
