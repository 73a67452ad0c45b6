/*
 * Ties dependency-injection containers to the life of scenes through three scene manager events. A
 * scene that has been built gets its own container, a child of the project one; its installers
 * run, its root objects are injected, and the container is initialized once the scene counts as
 * loaded. An unload drops the containers whose scenes the world no longer lists. The project
 * container is made by whichever comes first, a built scene or a direct call to Project.
 */
#include "engine/di/Contexts.h"

#include "engine/core/Log.h"
#include "engine/di/Context.h"

namespace engine::di {
namespace {

// Copied into handles because installers and injection can add or destroy root objects while a
// caller loops; one that has gone then tests as null.
std::vector<Handle<GameObject>> RootHandles(const Scene& scene) {
    return {scene.RootObjects().begin(), scene.RootObjects().end()};
}

}  // namespace

void Context::InstallAll(Container& container) const {
    for (const auto& installer : _installers) {
        if (Installer* alive = installer.Get())
            alive->InstallBindings(container);
    }
}

void Contexts::RegisterTypes(data::TypeRegistry& types) {
    types.Component<ProjectContext>("ProjectContext");
    types.Component<SceneContext>("SceneContext");
}

Contexts::Contexts(Engine& engine, data::Resources& resources) : _engine(engine), _resources(resources) {
    SceneManager& scenes = engine.Scenes();
    _built = scenes.SceneBuilt.Subscribe([this](Scene& scene) { OnSceneBuilt(scene); });
    _loaded = scenes.SceneLoaded.Subscribe([this](Scene& scene, LoadSceneMode) { OnSceneLoaded(scene); });
    _unloaded = scenes.SceneUnloaded.Subscribe([this](const std::string&) { OnSceneUnloaded(); });
}

// The subscribed lambdas hold `this`, so they must go before it does, and the engine has to
// outlive this object.
Contexts::~Contexts() {
    SceneManager& scenes = _engine.Scenes();
    scenes.SceneBuilt.Unsubscribe(_built);
    scenes.SceneLoaded.Unsubscribe(_loaded);
    scenes.SceneUnloaded.Unsubscribe(_unloaded);
}

Container& Contexts::Project() {
    if (_project)
        return *_project;
    // Set before the template is instantiated: the callback below uses it, and a nested call to
    // Project gets this container instead of making a second.
    _project = std::make_unique<Container>();
    const data::TemplateRef source = _resources.LoadTemplate(kProjectTemplate);
    if (!source) {
        Log::Warning(std::string("no \"") + kProjectTemplate +
                     "\" template: the project container stays empty");
        return *_project;
    }
    data::InstantiateParams params;
    // Installers run before the injection, which draws on their bindings.
    params.beforeActivation = [this](GameObject& root) {
        root.GetWorld().DontDestroyOnLoad(root);
        _project->SetDefaultParent(&root.GetTransform());
        if (auto* context = root.GetComponentInChildren<ProjectContext>(true))
            context->InstallAll(*_project);
        _project->Inject(root);
    };
    data::Instantiate(source, params);
    _project->Start();
    return *_project;
}

Container* Contexts::ForScene(const Scene& scene) const {
    const auto found = _scenes.find(scene.Handle());
    return found == _scenes.end() ? nullptr : found->second.get();
}

void Contexts::OnSceneBuilt(Scene& scene) {
    Container& project = Project();
    auto container = std::make_unique<Container>(&project);
    Container& sceneContainer = *container;
    sceneContainer.SetDefaultScene(&scene);
    // Stored before the installers run, so ForScene already finds the container while they do.
    _scenes[scene.Handle()] = std::move(container);
    // All roots install before one is injected, so an object can receive what a later root's
    // context binds.
    for (const auto& root : RootHandles(scene)) {
        if (!root)
            continue;
        if (auto* context = root->GetComponentInChildren<SceneContext>(true))
            context->InstallAll(sceneContainer);
    }
    // Again, to take in what the installers made; copies made through the container are injected already.
    for (const auto& root : RootHandles(scene)) {
        if (root)
            sceneContainer.Inject(*root);
    }
    sceneContainer.CreateNonLazy();
}

void Contexts::OnSceneLoaded(Scene& scene) {
    if (Container* container = ForScene(scene))
        container->InitializeAll();
}

void Contexts::OnSceneUnloaded() {
    // The event does not carry the scene's handle, the key of the map, so the entries are checked
    // against the scenes still listed. With entries 3 and 4 and only scene 4 listed, 3 is erased.
    const std::vector<Scene*> loaded = _engine.GetWorld().Scenes();
    std::erase_if(_scenes, [&](const auto& entry) {
        return std::none_of(loaded.begin(), loaded.end(),
                            [&](Scene* scene) { return scene->Handle() == entry.first; });
    });
}

}  // namespace engine::di
