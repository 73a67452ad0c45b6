#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Engine;
class Collider;
struct ControllerHit;

// Which per-frame callbacks a component type overrides; only those are put in dispatch lists.
enum class Callbacks : std::uint8_t { None = 0, Update = 1, LateUpdate = 2, FixedUpdate = 4 };
constexpr Callbacks operator|(Callbacks a, Callbacks b) {
    return static_cast<Callbacks>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool Has(Callbacks set, Callbacks flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

// A behaviour attached to a GameObject. Its enabled flag is its own; it takes part in the frame only
// while enabled and its object is active in the hierarchy.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    Engine& GetEngine() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Starts a routine hosted by this component; its first step runs before this returns. Routines
    // belong to the object: they go on while the component is disabled and stop for good when the
    // object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& routine);
    void StopAllCoroutines();

    // Lifecycle, in the order the engine calls them.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnControllerHit(const ControllerHit& /*hit*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Set once by whoever injects this component's dependencies; false when it already was.
    bool MarkInjected() { return !std::exchange(_injected, true); }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;

    GameObject* _gameObject = nullptr;
    Callbacks _callbacks = Callbacks::None;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _live = false;  // enabled callbacks delivered and not yet disabled
    bool _injected = false;
    bool _hostsRoutines = false;
    int _updateSlot = -1;
    int _lateUpdateSlot = -1;
    int _fixedUpdateSlot = -1;
};

// The callbacks that T overrides: the type of &T::OnUpdate names the class that declared it.
template <class T>
constexpr Callbacks CallbacksOf() {
    Callbacks set = Callbacks::None;
    if constexpr (!std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>)
        set = set | Callbacks::Update;
    if constexpr (!std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>)
        set = set | Callbacks::LateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)()>)
        set = set | Callbacks::FixedUpdate;
    return set;
}

}  // namespace engine
