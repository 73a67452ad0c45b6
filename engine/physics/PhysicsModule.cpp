/*
 * Owns the Bullet world and decides how colliders and bodies enter and leave it. AddCollider and
 * AddBody register components, and Place either makes a collider part of its body's compound or
 * gives it an object of its own. Unplace undoes either, so a change of placement is an Unplace
 * followed by a Place. OnPhysicsStep carries transforms in, simulates, carries results out and
 * reports contacts. Components are held by plain pointer, so they must be removed before they are
 * destroyed.
 */
#include "engine/physics/PhysicsModule.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

// The filter receives _layers before that member is constructed, which works because it only
// stores the reference.
PhysicsModule::PhysicsModule()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get())),
      _pairFilter(std::make_unique<PairFilter>(_layers)),
      _probeShape(std::make_unique<btSphereShape>(1.0f)),
      _probe(std::make_unique<btCollisionObject>()) {
    _world->setGravity(ToBullet(_gravity));
    // Still colliders are re-bounded when they move (SyncOwn), not every step.
    _world->setForceUpdateAllAabbs(false);
    _world->getPairCache()->setOverlapFilterCallback(_pairFilter.get());
    _probe->setCollisionShape(_probeShape.get());
}

PhysicsModule::~PhysicsModule() {
    if (Engine::Exists()) {
        Engine& engine = Engine::Current();
        engine.RemoveModule(*this);
        // Another module may have taken over the service, and that one must stay.
        if (engine.Service<PhysicsModule>() == this)
            engine.SetService<PhysicsModule>(nullptr);
    }
    // The components outlive the world here: they keep their Bullet objects, out of any world.
    for (Rigidbody* body : _bodies) {
        if (body->_inWorld)
            _world->removeRigidBody(body->_rigid.get());
        body->_inWorld = false;
        // Taking the last child each time leaves the indices of the others as they are.
        while (body->_compound->getNumChildShapes() > 0)
            body->_compound->removeChildShapeByIndex(body->_compound->getNumChildShapes() - 1);
        body->_colliders.clear();
        body->_children.clear();
        body->_parts.clear();
        body->_module = nullptr;
    }
    for (Collider* collider : _colliders) {
        collider->RemoveOwn(*_world);
        collider->_body = nullptr;
        collider->_module = nullptr;
    }
}

void PhysicsModule::OnPhysicsStep(float step) {
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!(step > 0.0f))
        return;
    // Colliders attached to a body are skipped, since they move as parts of its compound.
    for (Collider* collider : _colliders) {
        if (!collider->_body)
            collider->SyncOwn(*_world);
    }
    for (Rigidbody* body : _bodies)
        body->SyncToSimulation(step);
    // With zero substeps Bullet simulates exactly the given step, without saving up or
    // interpolating time.
    _world->stepSimulation(step, 0, step);
    // Transforms are updated before the report, so contact callbacks see objects where the step
    // left them.
    for (Rigidbody* body : _bodies)
        body->SyncFromSimulation();
    _contacts.Report(*_dispatcher);
}

void PhysicsModule::SetGravity(const glm::vec3& gravity) {
    _gravity = gravity;
    _world->setGravity(ToBullet(gravity));
    // Bullet passes a new gravity only to awake bodies; sleeping ones are told too.
    for (Rigidbody* body : _bodies) {
        // A body that has gravity switched off must not be given the new value here.
        if (body->_inWorld && body->_useGravity && !body->_isKinematic) {
            body->_rigid->setGravity(ToBullet(gravity));
            body->_rigid->activate(true);
        }
    }
}

void PhysicsModule::SetLayerCollisions(const LayerCollisionMatrix& layers) {
    // Refiltering wakes objects and searches for pairs again, so an unchanged matrix skips it.
    if (layers == _layers)
        return;
    _layers = layers;
    RefilterAll();
}

void PhysicsModule::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Edited as a copy, so that SetLayerCollisions can compare it with the current matrix and
    // notice the change.
    LayerCollisionMatrix layers = _layers;
    if (!layers.SetCollides(layerA, layerB, !ignore)) {
        Log::Error("Physics: layers " + std::to_string(layerA) + " and " + std::to_string(layerB) +
                   " are not both within 0-31; the collision matrix is unchanged");
        return;
    }
    SetLayerCollisions(layers);
}

void PhysicsModule::RefilterAll() {
    // Pairs the old matrix made or refused are forgotten and found again under the new one.
    btCollisionObjectArray& objects = _world->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        _world->refreshBroadphaseProxy(objects[i]);
        // A sleeping body may have rested on something that its layer no longer collides with.
        objects[i]->activate();
    }
}

void PhysicsModule::AddCollider(Collider& collider) {
    collider._module = this;
    collider._id = _nextColliderId++;
    _colliders.push_back(&collider);
    Place(collider);
}

void PhysicsModule::RemoveCollider(Collider& collider) {
    Unplace(collider);
    // Comes while the collider is still whole, because the exits of its trigger pairs are
    // delivered only at the next report.
    _contacts.Forget(collider);
    std::erase(_colliders, &collider);
    collider._module = nullptr;
}

void PhysicsModule::ReplaceCollider(Collider& collider) {
    Unplace(collider);
    Place(collider);
}

// Chooses one of two homes. A solid, non-mesh collider under a body of this module joins that
// body's compound; triggers, meshes, character capsules and colliders without a body get their own
// object. PlaceOwn still receives the body, so a trigger or mesh can follow it.
void PhysicsModule::Place(Collider& collider) {
    const bool character = collider.OwnMotion(false) == SimObject::Motion::Controller;
    Rigidbody* body = character ? nullptr : collider.FindAttachedBody();
    // A body that is not registered here, or is just being removed, counts as no body.
    if (body && body->_module != this)
        body = nullptr;
    if (body && !collider._isTrigger && !collider.KeepsOwnObject()) {
        body->Attach(collider);
        return;
    }
    if (body && collider.KeepsOwnObject() && !body->_isKinematic)
        Log::Warning("Collider on '" + collider.GetGameObject().Name() +
                     "': a mesh does not move with a dynamic body; it stays a fixed surface");
    collider.PlaceOwn(*_world, body);
}

void PhysicsModule::Unplace(Collider& collider) {
    if (collider._body) {
        collider._body->Detach(collider);
    } else if (collider._ownInWorld) {
        // Must come before the removal, since the contacts that name the neighbours go away with
        // the object.
        WakeTouching(*collider._object);
        collider.RemoveOwn(*_world);
    }
}

void PhysicsModule::AddBody(Rigidbody& body) {
    body._module = this;
    _bodies.push_back(&body);
    body.Rebuild();
    // Colliders that were on their own (or on a body further up) now move with this one.
    for (Collider* collider : body.GetGameObject().GetComponentsInChildren<Collider>()) {
        // The last test leaves alone a collider whose attached body is another one, such as a body
        // nested further down.
        if (collider->_module == this && collider->_body != &body && collider->FindAttachedBody() == &body)
            ReplaceCollider(*collider);
    }
}

void PhysicsModule::RemoveBody(Rigidbody& body) {
    if (body._inWorld) {
        WakeTouching(*body._rigid);
        _world->removeRigidBody(body._rigid.get());
        body._inWorld = false;
    }
    std::erase(_bodies, &body);
    // Cleared before the colliders are placed again, so that Place turns this body down even if
    // FindAttachedBody still finds it.
    body._module = nullptr;
    const std::vector<Collider*> attached = std::exchange(body._colliders, {});
    body._children.clear();
    body._parts.clear();
    while (body._compound->getNumChildShapes() > 0)
        body._compound->removeChildShapeByIndex(body._compound->getNumChildShapes() - 1);
    for (Collider* collider : attached) {
        collider->_body = nullptr;
        Place(*collider);
    }
    // Triggers and meshes that rode with it are on their own now.
    const std::vector<Collider*> colliders = _colliders;
    // These are not in the attached list; the body recorded in their _sim is what ties them to it.
    for (Collider* collider : colliders) {
        if (collider->_ownInWorld && collider->_sim.body == &body)
            ReplaceCollider(*collider);
    }
}

// Looks through all the contact manifolds, as the object may be on either side of one.
void PhysicsModule::WakeTouching(const btCollisionObject& object) {
    for (int i = 0; i < _dispatcher->getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = _dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* other = nullptr;
        if (manifold->getBody0() == &object) {
            other = manifold->getBody1();
        } else if (manifold->getBody1() == &object) {
            other = manifold->getBody0();
        }
        if (other)
            const_cast<btCollisionObject*>(other)->activate();
    }
}

}  // namespace engine::physics
