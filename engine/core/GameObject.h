/*
 * Holds a named node of the world, owns its components and searches them by type. AddComponent
 * builds a component and passes it through Attach, which hands it to the World. The searches use
 * dynamic_cast, so a base class or interface matches as well as the exact type. The child searches
 * recurse through the Transform hierarchy and read the cached _activeInHierarchy flag, which the
 * World, as a friend, can reach.
 */
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class World;
class Scene;

// A thing in the world: a name, tag, layer, active flag, a Transform and components.
class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Activating runs the callbacks of the newly active subtree before it returns.
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    World& GetWorld() const { return _world; }
    Scene* GetScene() const;
    bool IsDestroying() const { return _destroying; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // The reference is taken before ownership moves away. It stays valid because the component
        // lives on the heap and the vector moves just the pointer.
        T& added = *component;
        Attach(std::move(component), CallbacksOf<T>());
        return added;
    }
    // Adds a component made elsewhere (the scene loader's registry); `callbacks` as CallbacksOf<T>.
    Component& Attach(std::unique_ptr<Component> component, Callbacks callbacks);

    template <class T>
    T* GetComponent() const {
        // Components are tested in the order they were attached, Transform first, so with several
        // matches the earliest wins. The result is null when there is none.
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }
    // This object first, then its descendants depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search of its whole branch, since its descendants cannot be
        // active in the hierarchy either.
        if (!includeInactive && !_activeInHierarchy)
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (Transform* child : _transform->Children()) {
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        // One vector is passed down the recursion, so results come parent before child, and an
        // object with two matching components adds both.
        CollectInChildren(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy)
            return;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
        for (Transform* child : _transform->Children()) {
            child->GetGameObject().CollectInChildren(found, includeInactive);
        }
    }
    bool ParentActive() const;

    // A reference, so the World must outlive the object.
    World& _world;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    // The object's own wish. _activeInHierarchy also depends on the parents, so an object can be
    // active itself and still be inactive under an inactive parent.
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _held = false;  // under construction: no callbacks until released
    bool _destroying = false;
    bool _tearingDown = false;  // inside World::DestroyNow
    Scene* _scene = nullptr;    // for roots; children use their root's
    // Borrowed from the first entry of _components, which owns it.
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::size_t _worldSlot = 0;
};

}  // namespace engine
