#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DispatchList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

class Engine;

// Owns every object and scene and delivers the lifecycle callbacks.
class World {
public:
    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& GetEngine() const { return _engine; }
    // Destroys every object now, with callbacks: scenes in reverse load order, the persistent one
    // last, roots in reverse creation order, so what was made first outlives what depends on it.
    void DestroyAll();

    // A new active object: at the root of the active scene, or under `parent`.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A root that gets no callbacks until Release, for loaders that fill it in first.
    GameObject& CreateHeldObject(std::string name, Scene& scene);
    void Release(GameObject& root);

    // Destroys at the end of the frame; the object keeps working until then.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);
    // Moves the object's root to the scene that single-mode loads leave alone.
    void DontDestroyOnLoad(GameObject& object) { MoveToScene(object, *_persistentScene); }
    // Moves the object's root (and so the object) into another scene.
    void MoveToScene(GameObject& object, Scene& scene);

    Scene& CreateScene(std::string name);
    // Destroys the scene's objects (with their callbacks) and forgets the scene.
    void RemoveScene(Scene& scene);
    Scene* FindScene(std::string_view name) const;
    Scene& ActiveScene() const { return *_activeScene; }
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }
    Scene& PersistentScene() const { return *_persistentScene; }
    // Loaded scenes in load order, the persistent scene last.
    std::vector<Scene*> Scenes() const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* scene : Scenes()) {
            for (GameObject* root : scene->RootObjects()) {
                if (T* found = root->GetComponentInChildren<T>(includeInactive))
                    return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Scene* scene : Scenes()) {
            for (GameObject* root : scene->RootObjects()) {
                auto more = root->GetComponentsInChildren<T>(includeInactive);
                found.insert(found.end(), more.begin(), more.end());
            }
        }
        return found;
    }
    std::size_t ObjectCount() const { return _objects.size(); }

    // Frame phases, run by the engine in its fixed order.
    void FlushStarts();
    void DispatchFixedUpdate();
    void DispatchUpdate();
    void DispatchLateUpdate();
    void DispatchApplicationPause(bool paused);
    void FlushDestroys();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    GameObject& NewObject(std::string name, Scene& scene);
    void AddRoot(Scene& scene, GameObject& object);
    void RemoveRoot(GameObject& object);
    void RefreshActive(GameObject& object);
    void Attached(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void SetEnabled(Component& component, bool enabled);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void Free(GameObject& object);

    Engine& _engine;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _persistentScene = nullptr;
    int _nextSceneHandle = 1;
    DispatchList _update{&Component::_updateSlot};
    DispatchList _lateUpdate{&Component::_lateUpdateSlot};
    DispatchList _fixedUpdate{&Component::_fixedUpdateSlot};
    std::vector<Handle<Component>> _pendingStart;
    std::vector<Handle<GameObject>> _pendingObjectDestroys;
    std::vector<Handle<Component>> _pendingComponentDestroys;
};

}  // namespace engine
