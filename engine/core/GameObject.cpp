/*
 * Builds a game object around its Transform and passes changes that affect callbacks on to the
 * World. Attach sets a component's owner and callbacks before the World hears of it, and SetActive
 * stores the flag before asking for a refresh, so the World sees finished state in both cases.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : _world(world), _name(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    _transform = transform.get();
    _transform->_gameObject = this;
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("GameObject '" + _name + "': layer " + std::to_string(layer) + " is outside 0-31");
        return;
    }
    _layer = layer;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    _world.RefreshActive(*this);
}

Scene* GameObject::GetScene() const {
    // The scene is looked up through the root, so a reparented object belongs to its new root's
    // scene without any update here.
    return _transform->Root().GetGameObject()._scene;
}

bool GameObject::ParentActive() const {
    const Transform* parent = _transform->Parent();
    return !parent || parent->GetGameObject()._activeInHierarchy;
}

Component& GameObject::Attach(std::unique_ptr<Component> component, Callbacks callbacks) {
    Component& attached = *component;
    attached._gameObject = this;
    attached._callbacks = callbacks;
    _components.push_back(std::move(component));
    _world.Attached(attached);
    return attached;
}

}  // namespace engine
