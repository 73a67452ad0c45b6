#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class World;
class Scene;

enum class LoadSceneMode { Single, Additive };

// Progress of a scene load or unload; done no earlier than the frame after the request.
class AsyncOperation {
public:
    struct State {
        bool done = false;
        bool failed = false;
    };
    AsyncOperation() : _state(std::make_shared<State>()) {}
    bool IsDone() const { return _state->done; }
    bool Failed() const { return _state->failed; }
    State& Mutable() const { return *_state; }

private:
    std::shared_ptr<State> _state;
};

// Builds the held root objects of a scene by name (the data module reads them from files).
class ISceneSource {
public:
    virtual ~ISceneSource() = default;
    virtual bool Exists(std::string_view name) const = 0;
    // Fills `scene` with held roots; false (with the reason logged) when the scene cannot be built.
    virtual bool Build(std::string_view name, Scene& scene, World& world) = 0;
};

// Scene loads and unloads requested during a frame, carried out at the start of the next one.
class SceneManager {
public:
    explicit SceneManager(World& world) : _world(world) {}

    void SetSource(ISceneSource* source) { _source = source; }

    AsyncOperation LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperation UnloadSceneAsync(std::string name);

    Scene& GetActiveScene() const;
    bool SetActiveScene(std::string_view name);
    Scene* GetSceneByName(std::string_view name) const;
    bool IsLoaded(std::string_view name) const { return GetSceneByName(name) != nullptr; }

    // Raised after a scene's objects exist and before any of their callbacks (injection goes here).
    Event<Scene&> SceneBuilt;
    // Raised once a loaded scene's objects are active.
    Event<Scene&, LoadSceneMode> SceneLoaded;
    Event<const std::string&> SceneUnloaded;
    Event<const std::string&, LoadSceneMode> SceneLoadFailed;

    // Carries out the requests made before this call; requests made meanwhile wait a frame.
    void CompletePending();

private:
    struct Request {
        std::string name;
        LoadSceneMode mode;
        bool unload;
        AsyncOperation operation;
    };
    void Load(const Request& request);
    void Unload(const Request& request);
    void DropUnloadsOfRemovedScenes();

    World& _world;
    ISceneSource* _source = nullptr;
    std::vector<Request> _pending;
};

}  // namespace engine
