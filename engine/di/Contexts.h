#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"

namespace engine::di {

// Gives every loaded scene a container and injects its objects. The project-wide container is made
// at the first scene load from the template "ProjectContext" (kept across scene loads); each
// scene's container falls back to it and lives as long as the scene.
class Contexts {
public:
    static constexpr const char* kProjectTemplate = "ProjectContext";

    Contexts(Engine& engine, data::Resources& resources);
    ~Contexts();
    Contexts(const Contexts&) = delete;
    Contexts& operator=(const Contexts&) = delete;

    // Made on first use.
    Container& Project();
    Container* ForScene(const Scene& scene) const;

    // Registers the context components with the data types.
    static void RegisterTypes(data::TypeRegistry& types);

private:
    void OnSceneBuilt(Scene& scene);
    void OnSceneLoaded(Scene& scene);
    void OnSceneUnloaded();

    Engine& _engine;
    data::Resources& _resources;
    std::unique_ptr<Container> _project;
    std::map<int, std::unique_ptr<Container>> _scenes;
    Event<Scene&>::Token _built = 0;
    Event<Scene&, LoadSceneMode>::Token _loaded = 0;
    Event<const std::string&>::Token _unloaded = 0;
};

}  // namespace engine::di
