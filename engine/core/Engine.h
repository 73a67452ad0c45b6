#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/FrameTime.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

// The running engine: time, the world, scenes, routines and the modules, stepped one frame at a
// time. One engine exists at a time; Current() reaches it from class-wide code.
class Engine {
public:
    // At most this many physics steps run in one frame; time beyond them is dropped.
    static constexpr int kMaxPhysicsStepsPerFrame = 8;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    FrameTime& Time() { return _time; }
    World& GetWorld() { return *_world; }
    SceneManager& Scenes() { return _scenes; }
    RoutineScheduler& Routines() { return _routines; }

    // Engine-wide services by type (resources, the container's contexts, audio, ...), owned elsewhere.
    template <class T>
    void SetService(T* service) {
        _services[std::type_index(typeid(T))] = service;
    }
    template <class T>
    T* Service() const {
        const auto found = _services.find(std::type_index(typeid(T)));
        return found == _services.end() ? nullptr : static_cast<T*>(found->second);
    }

    void AddModule(EngineModule& module) { _modules.push_back(&module); }
    void RemoveModule(EngineModule& module);

    // One frame that took `unscaledDelta` seconds of real time.
    void Frame(float unscaledDelta);
    // Destroys every object (with its callbacks) while the rest of the program still stands.
    void Shutdown() { _world->DestroyAll(); }
    void SetApplicationPaused(bool paused) { _world->DispatchApplicationPause(paused); }

    // Target frame rate, vertical sync and screen sleep: kept for the window build to honour.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }
    int VSyncCount() const { return _vSyncCount; }
    void SetVSyncCount(int count) { _vSyncCount = count; }
    int SleepTimeout() const { return _sleepTimeout; }
    void SetSleepTimeout(int timeout) { _sleepTimeout = timeout; }

    void Quit(int exitCode = 0) {
        _quitRequested = true;
        _exitCode = exitCode;
    }
    bool QuitRequested() const { return _quitRequested; }
    int ExitCode() const { return _exitCode; }

private:
    void RunPhysicsSteps();

    FrameTime _time;
    RoutineScheduler _routines{_time};
    std::unique_ptr<World> _world = std::make_unique<World>(*this);
    SceneManager _scenes{*_world};
    std::vector<EngineModule*> _modules;
    std::unordered_map<std::type_index, void*> _services;
    float _physicsAccumulator = 0.0f;
    int _targetFrameRate = -1;
    int _vSyncCount = 1;
    int _sleepTimeout = -2;
    bool _quitRequested = false;
    int _exitCode = 0;
};

}  // namespace engine
