/*
 * Runs the engine one frame at a time. Frame first advances the clock and completes scene loads,
 * then moves through module hooks, physics steps, component callbacks and routines, and ends by
 * flushing destroys. The constructor registers the instance in a process-wide pointer that
 * Current() and Exists() read. The loops walk _modules directly, so a hook must not add or remove
 * modules.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
Engine* current = nullptr;
}

Engine::Engine() {
    assert(!current && "one engine at a time");
    current = this;
}

Engine::~Engine() {
    // The world goes first: its objects' last callbacks may still reach the rest of the engine.
    _world.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::RemoveModule(EngineModule& module) {
    std::erase(_modules, &module);
}

void Engine::Frame(float unscaledDelta) {
    _time.BeginFrame(unscaledDelta);
    _scenes.CompletePending();
    for (EngineModule* module : _modules)
        module->OnLoads();
    _world->FlushStarts();
    for (EngineModule* module : _modules)
        module->OnInput();
    RunPhysicsSteps();
    _world->FlushStarts();
    _world->DispatchUpdate();
    _routines.Tick();
    for (EngineModule* module : _modules)
        module->OnTweens();
    for (EngineModule* module : _modules)
        module->OnAnimate();
    _world->DispatchLateUpdate();
    for (EngineModule* module : _modules)
        module->OnRender();
    _world->FlushDestroys();
}

void Engine::RunPhysicsSteps() {
    const float step = _time.FixedDeltaTime();
    // A paused game banks no time. A zero step would never drain the accumulator and would use up
    // the step limit in each frame.
    if (_time.TimeScale() <= 0.0f || step <= 0.0f)
        return;
    _physicsAccumulator += _time.DeltaTime();
    int steps = 0;
    // With a 0.02 step, a 0.05 second frame runs two steps and carries about 0.01 into the next
    // frame.
    while (_physicsAccumulator >= step && steps < kMaxPhysicsStepsPerFrame) {
        _physicsAccumulator -= step;
        ++steps;
        // What an earlier step or the input phase enabled starts before its first physics step.
        _world->FlushStarts();
        _world->DispatchFixedUpdate();
        for (EngineModule* module : _modules)
            module->OnPhysicsStep(step);
    }
    // A 0.5 second frame runs 8 steps, and the 0.34 left over is cut to 0.02, so one long frame
    // does not cause a run of full ones.
    if (steps == kMaxPhysicsStepsPerFrame)
        _physicsAccumulator = std::min(_physicsAccumulator, step);
}

}  // namespace engine
