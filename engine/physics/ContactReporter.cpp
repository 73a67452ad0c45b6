/*
 * Turns Bullet's contact manifolds into enter, exit and collision calls on components. Report
 * gathers touching points as candidates, reduces them to one touch per collider pair, and compares
 * these with _touching from the previous report: new pairs begin, and trigger pairs that are
 * missing end. Deliver then sends the exits before the begins. Touches are kept sorted by pair
 * key, which the lookups rely on. Forget drops a collider's pairs and queues its trigger exits in
 * _ended for the next Report.
 */
#include "engine/physics/ContactReporter.h"

#include <algorithm>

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

// The same key for either order, with the larger id in the upper half: 7 and 3, or 3 and 7, give 7
// * 2^32 + 3.
std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
    const std::uint64_t low = a < b ? a : b;
    const std::uint64_t high = a < b ? b : a;
    return (high << 32) | low;
}

// The components that hear of a collider's contacts: those of the body's object for collisions,
// and for triggers those of the collider's own object and of its body's object when that differs.
std::vector<Handle<Component>> Receivers(const Collider& collider, bool trigger) {
    // Handles rather than pointers, because an earlier receiver's handler may destroy a later one.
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
        // With the other collider gone there is nothing left to report to anyone, whereas a dead
        // or disabled receiver is just skipped.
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
        // CollisionListener is not derived from Component, so a dynamic cast is needed to find out
        // whether this component also implements it.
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
    // A set collider marks an object that a single collider owns, as PlaceOwn makes it; it counts
    // as still even when it rides with a body.
    if (sim.collider || !sim.body)
        return glm::vec3(0.0f);
    // A dynamic body's velocity after the step has already answered the contact.
    return sim.motion == SimObject::Motion::Dynamic ? sim.body->_velocityBeforeStep : sim.body->Velocity();
}

bool ContactReporter::Contains(const std::vector<Touch>& touches, std::uint64_t key) {
    // Binary search, so the list must be sorted by key. Report fills _found in key order and
    // Forget erases without reordering.
    const auto at =
        std::lower_bound(touches.begin(), touches.end(), key,
                         [](const Touch& touch, std::uint64_t wanted) { return touch.key < wanted; });
    return at != touches.end() && at->key == key;
}

void ContactReporter::FindCandidates(btDispatcher& dispatcher) {
    _candidates.clear();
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
            // A gap of 5 mm counts as touching between solids, but not for a trigger, which needs
            // a distance of 0 or less.
            if (point.getDistance() > touch)
                continue;
            // The point's index says which part of a compound shape was met, so one body can yield
            // several collider pairs.
            Collider* a = ColliderOf(manifold->getBody0(), point.m_index0);
            Collider* b = ColliderOf(manifold->getBody1(), point.m_index1);
            if (!a || !b || a == b)
                continue;
            // The last value is the position in which the point was found. The manifold pointer is
            // used again only within Report, before handlers run.
            _candidates.push_back(Candidate{KeyOf(a->_id, b->_id), a, b, trigger, manifold, p,
                                            static_cast<int>(_candidates.size())});
        }
    }
    // A pair counts once, as it was first found.
    std::sort(_candidates.begin(), _candidates.end(), [](const Candidate& x, const Candidate& y) {
        // std::sort may shuffle equal keys, so the order breaks ties and puts a pair's earliest
        // point first.
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
}

ContactReporter::Begin ContactReporter::BeginOf(const Candidate& candidate, const Pair& pair) const {
    // Bullet's normal on B points from B toward A, which is the direction collider a expects; the
    // velocity is likewise A's minus B's.
    const btManifoldPoint& point = candidate.manifold->getContactPoint(candidate.point);
    return Begin{pair, ToGlm(point.getPositionWorldOnB()), ToGlm(point.m_normalWorldOnB),
                 VelocityOf(*SimOf(candidate.manifold->getBody0())) -
                     VelocityOf(*SimOf(candidate.manifold->getBody1()))};
}

void ContactReporter::Report(btDispatcher& dispatcher) {
    FindCandidates(dispatcher);
    _found.clear();
    std::vector<std::pair<int, Begin>> begins;
    for (std::size_t i = 0; i < _candidates.size(); ++i) {
        const Candidate& candidate = _candidates[i];
        if (i > 0 && _candidates[i - 1].key == candidate.key)
            continue;
        _found.push_back(Touch{candidate.key, Pair{candidate.a, candidate.b, candidate.trigger}});
        if (!Contains(_touching, candidate.key))
            begins.emplace_back(candidate.order, BeginOf(candidate, _found.back().pair));
    }
    // Emptied now, so exits queued by handlers during delivery wait for the next Report.
    std::vector<Pair> exits = std::exchange(_ended, {});
    for (const Touch& touch : _touching) {
        if (touch.pair.trigger && !Contains(_found, touch.key))
            exits.push_back(touch.pair);
    }
    // Done before Deliver, so that a Forget called from a handler edits the new state and is not
    // overwritten afterwards.
    std::swap(_touching, _found);
    // Back to the order found: if keys 5 and 9 were found at orders 4 and 1, key 9 is delivered
    // first.
    std::sort(begins.begin(), begins.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Begin> ordered;
    ordered.reserve(begins.size());
    for (auto& [order, begin] : begins)
        ordered.push_back(std::move(begin));
    Deliver(exits, ordered);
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
    std::erase_if(_touching, [&](const Touch& touch) {
        if ((touch.key & 0xFFFFFFFFu) != id && (touch.key >> 32) != id)
            return false;
        // If the pair is found again, the next Report sends this exit first and then a new enter.
        if (touch.pair.trigger)
            _ended.push_back(touch.pair);
        return true;
    });
}

// Queued trigger exits are discarded too, so those pairs end without an OnTriggerExit.
void ContactReporter::Clear() {
    _touching.clear();
    _found.clear();
    _candidates.clear();
    _ended.clear();
}

}  // namespace engine::physics
