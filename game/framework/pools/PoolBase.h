#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"

namespace Quorvane::Tools::Pools {

class IPool {
public:
    virtual ~IPool() = default;
    virtual std::vector<engine::Component*> Pool() const = 0;
    virtual std::vector<engine::Component*> SpawnedList() const = 0;
    virtual void DespawnAll() = 0;
};

// Copies of one template object, reused instead of destroyed: a copy is free while its object is not
// active in the hierarchy. Spawning takes the first free copy in creation order, or makes a new one
// while AutoExpand holds.
template <class T>
class LitePool {
public:
    LitePool(engine::data::TemplateRef source, int count, engine::Transform* container = nullptr)
        : _template(std::move(source)), _container(container) {
        _pool.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
        for (int i = 0; i < count; ++i)
            CreateObject(false);
    }
    virtual ~LitePool() = default;

    const engine::data::TemplateRef& Template() const { return _template; }
    engine::Transform* Container() const { return _container.Get(); }
    bool AutoExpand = true;

    T* Spawn(const glm::vec3& position, bool activate) { return SpawnAt(position, activate); }
    T* Spawn(bool activate) { return SpawnAt(std::nullopt, activate); }

    void DespawnAll() {
        for (const auto& copy : _pool) {
            if (T* alive = copy.Get())
                alive->GetGameObject().SetActive(false);
        }
    }

protected:
    std::vector<engine::Handle<T>> _pool;

private:
    T* CreateObject(bool active) {
        if (_unusableTemplate)
            return nullptr;
        engine::data::InstantiateParams params;
        params.parent = _container.Get();
        engine::GameObject* copy = engine::data::Instantiate(_template, params);
        T* component = copy ? copy->GetComponent<T>() : nullptr;
        if (!component) {
            RejectTemplate(copy);
            return nullptr;
        }
        copy->SetActive(active);
        _pool.emplace_back(component);
        return component;
    }

    // A template that gives no T would make a stray copy on every spawn: say so once, make no more.
    void RejectTemplate(engine::GameObject* copy) {
        _unusableTemplate = true;
        if (!copy)
            return;  // Instantiate has said why
        engine::Log::Error("pool: the template '" + copy->Name() + "' has no " +
                           engine::ShortTypeName(typeid(T)) + "; the pool spawns nothing");
        copy->GetWorld().DestroyImmediate(*copy);
    }

    T* FreeCopy() const {
        for (const auto& copy : _pool) {
            T* alive = copy.Get();
            if (alive && !alive->GetGameObject().ActiveInHierarchy())
                return alive;
        }
        return nullptr;
    }

    T* SpawnAt(const std::optional<glm::vec3>& position, bool activate) {
        T* copy = FreeCopy();
        if (!copy && AutoExpand)
            copy = CreateObject(false);
        if (!copy)
            return nullptr;
        if (position)
            copy->GetTransform().SetPosition(*position);
        copy->GetGameObject().SetActive(activate);
        return copy;
    }

    engine::data::TemplateRef _template;
    engine::Handle<engine::Transform> _container;
    bool _unusableTemplate = false;
};

// The shared pool type, seen also through IPool.
template <class T>
class PoolBase : public LitePool<T>, public IPool {
public:
    using LitePool<T>::LitePool;

    std::vector<engine::Component*> Pool() const override {
        std::vector<engine::Component*> copies;
        for (const auto& copy : this->_pool) {
            if (T* alive = copy.Get())
                copies.push_back(alive);
        }
        return copies;
    }
    // A new list on every read.
    std::vector<engine::Component*> SpawnedList() const override {
        std::vector<engine::Component*> spawned;
        for (const auto& copy : this->_pool) {
            T* alive = copy.Get();
            if (alive && alive->GetGameObject().ActiveInHierarchy())
                spawned.push_back(alive);
        }
        return spawned;
    }
    void DespawnAll() override { LitePool<T>::DespawnAll(); }
};

}  // namespace Quorvane::Tools::Pools
