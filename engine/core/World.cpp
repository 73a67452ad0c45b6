/*
 * Owns the objects and scenes and decides when component callbacks run. Activation goes through
 * RefreshActive, which compares the wanted state with the stored one and delivers OnCreate,
 * OnEnable or OnDisable down the tree; Enable and Disable keep the update lists matching. Destroy
 * only queues work, which FlushDestroys later hands to DestroyNow. Since a callback may change or
 * destroy objects, the code that continues after one relies on handles, copies and index loops.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

World::World(Engine& engine) : _engine(engine) {
    // The persistent scene comes first because FindScene, Scenes and RemoveScene compare against
    // it. Scenes are held by pointer, so adding another does not move this one.
    _persistentScene = &CreateScene(kPersistentSceneName);
    _activeScene = &CreateScene("Untitled");
}

World::~World() {
    DestroyAll();
}

void World::DestroyAll() {
    // With scenes A and B and the persistent P, Scenes() gives A, B, P and the reversal makes it
    // B, A, P: newest first.
    std::vector<Scene*> scenes = Scenes();
    std::reverse(scenes.begin(), scenes.end() - 1);  // the persistent scene stays last
    for (Scene* scene : scenes) {
        while (!scene->_roots.empty())
            DestroyNow(*scene->_roots.back());
    }
}

GameObject& World::NewObject(std::string name, Scene& scene) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    // The object's index in _objects, which lets Free remove it without a search.
    created._worldSlot = _objects.size();
    _objects.push_back(std::move(object));
    AddRoot(scene, created);
    return created;
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    GameObject& object = NewObject(std::move(name), *_activeScene);
    // SetParent ends with RefreshActive, so only the root branch needs a call of its own.
    if (parent) {
        object.GetTransform().SetParent(parent, false);
    } else {
        RefreshActive(object);
    }
    return object;
}

GameObject& World::CreateHeldObject(std::string name, Scene& scene) {
    GameObject& object = NewObject(std::move(name), scene);
    // While this is set RefreshActive finds the object inactive, so its components get no
    // callbacks until Release.
    object._held = true;
    return object;
}

void World::Release(GameObject& root) {
    if (!root._held)
        return;
    root._held = false;
    RefreshActive(root);
}

void World::AddRoot(Scene& scene, GameObject& object) {
    object._scene = &scene;
    scene._roots.push_back(&object);
}

void World::RemoveRoot(GameObject& object) {
    if (object._scene)
        std::erase(object._scene->_roots, &object);
    object._scene = nullptr;
}

void World::RefreshActive(GameObject& object) {
    // An unchanged result ends the walk here, since nothing would change for the children either.
    const bool active = !object._held && object._activeSelf && object.ParentActive();
    if (active == object._activeInHierarchy)
        return;
    // Stored before the callbacks, so that a nested call made from one compares against the new
    // state and can deliver the opposite change; the loop below then stops.
    object._activeInHierarchy = active;

    // Callbacks may change the object or destroy it at once; index loops see components added
    // meanwhile, and every step re-checks that the object still exists and is still in the state
    // this pass is delivering.
    const Handle<GameObject> self(&object);
    for (std::size_t i = 0; self && i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (active) {
            if (!object._activeInHierarchy)
                break;
            // OnCreate comes once, at the first activation, even for a disabled component;
            // OnEnable also needs _enabled. The _live check below matters because OnCreate may
            // have enabled the component already through SetEnabled.
            if (!component._created) {
                component._created = true;
                component.OnCreate();
                if (!self)
                    return;
            }
            if (object._activeInHierarchy && component._enabled && !component._live)
                Enable(component);
        } else {
            if (object._activeInHierarchy)
                break;
            // Routines belong to the object: they stop for good here, also those of a disabled component.
            component.StopAllCoroutines();
            if (component._live)
                Disable(component);
        }
    }
    if (!self)
        return;
    // A copy made of handles, since callbacks may re-parent or destroy children. Each call works
    // out the child's own state, so one that changed meanwhile gets what fits it now.
    std::vector<Handle<GameObject>> children;
    for (Transform* child : object._transform->Children())
        children.emplace_back(&child->GetGameObject());
    for (const auto& child : children) {
        if (GameObject* alive = child.Get())
            RefreshActive(*alive);
    }
}

void World::Attached(Component& component) {
    GameObject& object = component.GetGameObject();
    // Nothing is sent on an inactive object; RefreshActive delivers OnCreate when it is first
    // activated.
    if (!object._activeInHierarchy)
        return;
    const Handle<GameObject> self(&object);  // OnCreate may destroy the object at once
    component._created = true;
    component.OnCreate();
    if (self && object._activeInHierarchy && component._enabled && !component._live)
        Enable(component);
}

void World::SetEnabled(Component& component, bool enabled) {
    if (component._enabled == enabled)
        return;
    component._enabled = enabled;
    // Here the flag alone is enough: activation reads it later.
    if (!component.GetGameObject()._activeInHierarchy || !component._created)
        return;
    if (enabled && !component._live) {
        Enable(component);
    } else if (!enabled && component._live) {
        Disable(component);
    }
}

void World::Enable(Component& component) {
    // State and lists are settled before OnEnable, because that callback may disable or destroy
    // the component. Nothing here touches the component afterwards.
    component._live = true;
    if (Has(component._callbacks, Callbacks::Update))
        _update.Add(component);
    if (Has(component._callbacks, Callbacks::LateUpdate))
        _lateUpdate.Add(component);
    if (Has(component._callbacks, Callbacks::FixedUpdate))
        _fixedUpdate.Add(component);
    // A component switched off and on before its first start is queued twice; FlushStarts skips
    // the second entry by _started.
    if (!component._started)
        _pendingStart.emplace_back(&component);
    component.OnEnable();
}

void World::Disable(Component& component) {
    component._live = false;
    _update.Remove(component);
    _lateUpdate.Remove(component);
    _fixedUpdate.Remove(component);
    component.OnDisable();
}

void World::Destroy(GameObject& object) {
    if (object._destroying)
        return;
    // Keeps a second request for the same object out of the queue.
    object._destroying = true;
    _pendingObjectDestroys.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (&component == &component.GetTransform()) {
        Log::Error("World: the Transform of '" + component.GetGameObject().Name() + "' cannot be destroyed");
        return;
    }
    _pendingComponentDestroys.emplace_back(&component);
}

void World::DestroyImmediate(GameObject& object) {
    DestroyNow(object);
}

void World::DestroyNow(GameObject& object) {
    // A destroy asked for from inside this teardown (an OnDestroy destroying its own object) is this one.
    if (object._tearingDown)
        return;
    Handle<GameObject> handle(&object);
    object._destroying = true;
    object._tearingDown = true;
    // Holding the object forces its active state to false, so the refresh sends OnDisable through
    // the subtree, and no later refresh can switch the object on again during the teardown.
    if (!object._held) {
        object._held = true;
        RefreshActive(object);
    }
    if (!handle)
        return;

    // The list grows while it is walked, so parents stand before their children.
    std::vector<GameObject*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->_transform->Children())
            subtree.push_back(&child->GetGameObject());
    }
    // Only components that had OnCreate get OnDestroy. They are kept as handles because one
    // OnDestroy may remove another component.
    std::vector<Handle<Component>> created;
    for (GameObject* member : subtree) {
        member->_destroying = true;
        member->_tearingDown = true;
        for (const auto& component : member->_components) {
            if (component->_created)
                created.emplace_back(component.get());
        }
    }
    for (const auto& component : created) {
        if (Component* alive = component.Get()) {
            alive->StopAllCoroutines();
            alive->OnDestroy();
        }
    }
    if (!handle)
        return;
    if (Transform* parent = object._transform->Parent()) {
        std::erase(parent->_children, object._transform);
    } else {
        RemoveRoot(object);
    }
    // Children before parents, so nothing is freed while something below still points at it.
    subtree.clear();
    // Collected afresh because OnDestroy may have moved objects into or out of the subtree.
    subtree.push_back(&object);
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->_transform->Children())
            subtree.push_back(&child->GetGameObject());
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
        Free(**it);
}

void World::Free(GameObject& object) {
    // The last object fills the gap and takes over its slot. With five objects, freeing slot 1
    // moves the one from slot 4 there, so _objects does not keep creation order.
    const std::size_t slot = object._worldSlot;
    if (slot != _objects.size() - 1) {
        std::swap(_objects[slot], _objects.back());
        _objects[slot]->_worldSlot = slot;
    }
    _objects.pop_back();
}

void World::DestroyNow(Component& component) {
    // Both OnDisable and OnDestroy may destroy this component or its object, so the handle is
    // checked after each.
    Handle<Component> handle(&component);
    if (component._live)
        Disable(component);
    if (!handle)
        return;
    if (component._created) {
        component.StopAllCoroutines();
        component.OnDestroy();
    }
    if (!handle)
        return;
    auto& components = component.GetGameObject()._components;
    std::erase_if(components, [&](const auto& owned) { return owned.get() == &component; });
}

void World::MoveToScene(GameObject& object, Scene& scene) {
    // The scene is recorded on the root, so the whole tree moves even when a child is passed in.
    GameObject& root = object.GetTransform().Root().GetGameObject();
    if (root._scene == &scene)
        return;
    RemoveRoot(root);
    AddRoot(scene, root);
}

Scene& World::CreateScene(std::string name) {
    _scenes.push_back(std::make_unique<Scene>(std::move(name), _nextSceneHandle++));
    _scenes.back()->_loaded = true;
    return *_scenes.back();
}

void World::RemoveScene(Scene& scene) {
    if (&scene == _persistentScene)
        return;
    // DestroyNow takes the root off this list and its callbacks may change the list too, so the
    // end is read anew each turn.
    while (!scene._roots.empty())
        DestroyNow(*scene._roots.back());
    scene._loaded = false;
    // The first remaining scene other than the persistent one becomes active. If none is left, an
    // empty one is created below, so there is an active scene after the removal.
    if (_activeScene == &scene) {
        _activeScene = nullptr;
        for (const auto& other : _scenes) {
            if (other.get() != &scene && other.get() != _persistentScene) {
                _activeScene = other.get();
                break;
            }
        }
    }
    std::erase_if(_scenes, [&](const auto& owned) { return owned.get() == &scene; });
    if (!_activeScene)
        _activeScene = &CreateScene("Untitled");
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes) {
        // The persistent scene cannot be found by name, so SceneManager can neither unload it nor
        // make it active. Among scenes sharing a name the earliest created wins.
        if (scene->Name() == name && scene.get() != _persistentScene)
            return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> World::Scenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) {
        if (scene.get() != _persistentScene)
            scenes.push_back(scene.get());
    }
    scenes.push_back(_persistentScene);
    return scenes;
}

void World::FlushStarts() {
    // OnStart may enable further components; they join the end of the list and start in this same
    // call. One that is disabled before its turn is skipped, and its next Enable queues it again.
    for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* component = _pendingStart[i].Get();
        if (!component || !component->_live || component->_started)
            continue;
        component->_started = true;
        component->OnStart();
    }
    _pendingStart.clear();
}

void World::DispatchFixedUpdate() {
    _fixedUpdate.ForEach([](Component& component) { component.OnFixedUpdate(); });
}

void World::DispatchUpdate() {
    _update.ForEach([](Component& component) { component.OnUpdate(); });
}

void World::DispatchLateUpdate() {
    _lateUpdate.ForEach([](Component& component) { component.OnLateUpdate(); });
}

void World::DispatchApplicationPause(bool paused) {
    // Collected first because the callbacks may create or free objects, which would upset a walk
    // over _objects.
    std::vector<Handle<Component>> live;
    for (const auto& object : _objects) {
        for (const auto& component : object->_components) {
            if (component->_live)
                live.emplace_back(component.get());
        }
    }
    for (const auto& component : live) {
        if (Component* alive = component.Get())
            alive->OnApplicationPause(paused);
    }
}

void World::FlushDestroys() {
    // Objects queued by a component's OnDestroy are still handled below, in this call. Component
    // requests made during the object pass stay queued for the next one. Indexes are used because
    // both lists can grow while they are walked.
    for (std::size_t i = 0; i < _pendingComponentDestroys.size(); ++i) {
        if (Component* component = _pendingComponentDestroys[i].Get())
            DestroyNow(*component);
    }
    _pendingComponentDestroys.clear();
    for (std::size_t i = 0; i < _pendingObjectDestroys.size(); ++i) {
        if (GameObject* object = _pendingObjectDestroys[i].Get())
            DestroyNow(*object);
    }
    _pendingObjectDestroys.clear();
}

}  // namespace engine
