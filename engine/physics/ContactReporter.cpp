#include "engine/physics/ContactReporter.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SimObject.h"

namespace engine::physics {
namespace {

// Solid contacts count from 1 cm apart, as Bullet keeps them; triggers only once they overlap.
constexpr float kSolidTouch = 0.01f;
constexpr float kTriggerTouch = 0.0f;

std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
    const std::uint64_t low = a < b ? a : b;
    const std::uint64_t high = a < b ? b : a;
    return (high << 32) | low;
}

// The components that hear of a collider's contacts: those of the body's object for collisions,
// and for triggers those of the collider's own object and of its body's object when that differs.
std::vector<Handle<Component>> Receivers(const Collider& collider, bool trigger) {
    std::vector<Handle<Component>> receivers;
    const Rigidbody* body = collider.AttachedRigidbody();
    const GameObject& own = collider.GetGameObject();
    const GameObject* bodyObject = body ? &body->GetGameObject() : nullptr;
    auto add = [&](const GameObject& object) {
        for (const auto& component : object.Components())
            receivers.emplace_back(component.get());
    };
    if (trigger) {
        add(own);
        if (bodyObject && bodyObject != &own)
            add(*bodyObject);
    } else {
        add(bodyObject ? *bodyObject : own);
    }
    return receivers;
}

void SendTrigger(const Collider& self, const Handle<Collider>& other, bool enter) {
    for (const Handle<Component>& receiver : Receivers(self, true)) {
        Component* component = receiver.Get();
        Collider* touched = other.Get();
        if (!touched)
            return;
        if (!component || !component->IsActiveAndEnabled())
            continue;
        if (enter) {
            component->OnTriggerEnter(*touched);
        } else {
            component->OnTriggerExit(*touched);
        }
    }
}

void SendCollision(const Collider& self, const Handle<Collider>& other, const glm::vec3& point,
                   const glm::vec3& normal, const glm::vec3& relativeVelocity) {
    for (const Handle<Component>& receiver : Receivers(self, false)) {
        Component* component = receiver.Get();
        Collider* touched = other.Get();
        if (!touched)
            return;
        if (!component || !component->IsActiveAndEnabled())
            continue;
        auto* listener = dynamic_cast<CollisionListener*>(component);
        if (!listener)
            continue;
        const Collision collision{touched,
                                  &touched->GetGameObject(),
                                  touched->AttachedRigidbody(),
                                  relativeVelocity,
                                  glm::length(relativeVelocity),
                                  point,
                                  normal};
        listener->OnCollisionEnter(collision);
    }
}

}  // namespace

glm::vec3 ContactReporter::VelocityOf(const SimObject& sim) {
    if (sim.collider || !sim.body)
        return glm::vec3(0.0f);
    // A dynamic body's velocity after the step has already answered the contact.
    return sim.motion == SimObject::Motion::Dynamic ? sim.body->_velocityBeforeStep : sim.body->Velocity();
}

void ContactReporter::Report(btDispatcher& dispatcher) {
    _found.clear();
    std::vector<Begin> begins;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const SimObject* simA = SimOf(manifold->getBody0());
        const SimObject* simB = SimOf(manifold->getBody1());
        if (!simA || !simB)
            continue;
        const bool trigger = simA->trigger || simB->trigger;
        const bool dynamic =
            simA->motion == SimObject::Motion::Dynamic || simB->motion == SimObject::Motion::Dynamic;
        if (!trigger && !dynamic)
            continue;
        const float touch = trigger ? kTriggerTouch : kSolidTouch;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > touch)
                continue;
            Collider* a = ColliderOf(manifold->getBody0(), point.m_index0);
            Collider* b = ColliderOf(manifold->getBody1(), point.m_index1);
            if (!a || !b || a == b)
                continue;
            const std::uint64_t key = KeyOf(a->_id, b->_id);
            if (!_found.emplace(key, Pair{a, b, trigger}).second)
                continue;
            if (_touching.contains(key))
                continue;
            begins.push_back(Begin{Pair{a, b, trigger}, ToGlm(point.getPositionWorldOnB()),
                                   ToGlm(point.m_normalWorldOnB), VelocityOf(*simA) - VelocityOf(*simB)});
        }
    }
    std::vector<Pair> exits = std::exchange(_ended, {});
    for (const auto& [key, pair] : _touching) {
        if (pair.trigger && !_found.contains(key))
            exits.push_back(pair);
    }
    std::swap(_touching, _found);
    Deliver(exits, begins);
}

void ContactReporter::Deliver(const std::vector<Pair>& exits, const std::vector<Begin>& begins) {
    for (const Pair& pair : exits) {
        if (const Collider* a = pair.a.Get())
            SendTrigger(*a, pair.b, false);
        if (const Collider* b = pair.b.Get())
            SendTrigger(*b, pair.a, false);
    }
    for (const Begin& begin : begins) {
        if (begin.pair.trigger) {
            if (const Collider* a = begin.pair.a.Get())
                SendTrigger(*a, begin.pair.b, true);
            if (const Collider* b = begin.pair.b.Get())
                SendTrigger(*b, begin.pair.a, true);
            continue;
        }
        if (const Collider* a = begin.pair.a.Get())
            SendCollision(*a, begin.pair.b, begin.point, begin.normal, begin.relativeVelocity);
        if (const Collider* b = begin.pair.b.Get())
            SendCollision(*b, begin.pair.a, begin.point, -begin.normal, -begin.relativeVelocity);
    }
}

void ContactReporter::Forget(const Collider& collider) {
    const std::uint64_t id = collider._id;
    for (auto it = _touching.begin(); it != _touching.end();) {
        if ((it->first & 0xFFFFFFFFu) == id || (it->first >> 32) == id) {
            if (it->second.trigger)
                _ended.push_back(it->second);
            it = _touching.erase(it);
        } else {
            ++it;
        }
    }
}

void ContactReporter::Clear() {
    _touching.clear();
    _found.clear();
    _ended.clear();
}

}  // namespace engine::physics
