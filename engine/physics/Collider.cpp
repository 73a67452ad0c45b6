/*
 * Keeps a collider's Bullet object in step with its game object. Enabling and disabling go through
 * the physics module, and setters ask it to replace the collider at once. For a collider with an
 * object of its own, PlaceOwn builds the shape, fills in _sim and adds the object to the world;
 * SyncOwn later compares the transform with _synced and moves or rebuilds it. _ownInWorld records
 * whether that object is in the world, and guards removal and syncing.
 */
#include "engine/physics/Collider.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (_module)
        _module->RemoveCollider(*this);
}

void Collider::OnEnable() {
    auto* module = GetEngine().Service<physics::PhysicsModule>();
    if (!module) {
        Log::Warning("Collider on '" + GetGameObject().Name() +
                     "': no physics module is running; it takes no part in the simulation");
        return;
    }
    module->AddCollider(*this);
}

void Collider::OnDisable() {
    if (_module)
        _module->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger)
        return;
    _isTrigger = trigger;
    if (_module)
        _module->ReplaceCollider(*this);
}

physics::Rigidbody* Collider::AttachedRigidbody() const {
    // In the simulation the answer is the body it is actually attached to: the one whose compound
    // holds the shape, or the one its own object rides with. Outside it, the hierarchy is
    // searched.
    if (_module)
        return _body ? _body : _sim.body;
    return FindAttachedBody();
}

physics::Rigidbody* Collider::FindAttachedBody() const {
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        auto* body = t->GetGameObject().GetComponent<physics::Rigidbody>();
        if (body && body->IsActiveAndEnabled())
            return body;
    }
    return nullptr;
}

glm::vec3 Collider::WorldCentre() const {
    return GetTransform().TransformPoint(_centre);
}

glm::quat Collider::WorldRotation() const {
    return GetTransform().Rotation();
}

float Collider::SignedDistance(const glm::vec3& worldPoint) const {
    if (!_shape)
        return std::numeric_limits<float>::infinity();
    // Undoes the pose in reverse order, translation and then rotation; scale is already part of
    // _size.
    const glm::vec3 local = glm::inverse(WorldRotation()) * (worldPoint - WorldCentre());
    return LocalSignedDistance(local, _size);
}

void Collider::ShapeChanged() {
    if (_module)
        _module->ReplaceCollider(*this);
}

float Collider::SignedDistance(const glm::vec3& worldPoint, const btTransform& frame) const {
    if (!_shape)
        return std::numeric_limits<float>::infinity();
    return LocalSignedDistance(physics::ToGlm(frame.invXform(physics::ToBullet(worldPoint))), _size);
}

physics::SimObject::Motion Collider::OwnMotion(bool ridesWithBody) const {
    return ridesWithBody ? physics::SimObject::Motion::Kinematic : physics::SimObject::Motion::Static;
}

bool Collider::RefreshShape() {
    const glm::vec4 size = ShapeSize(_scale);
    // A missing shape is tried again even at the same size, so a build that failed gets another
    // chance.
    if (_shape && size == _size)
        return false;
    _size = size;
    _shape = BuildShape(size);
    return true;
}

void Collider::PlaceOwn(btCollisionWorld& world, physics::Rigidbody* body) {
    _scale = GetTransform().LossyScale();
    RefreshShape();
    if (!_shape)
        return;
    if (!_object) {
        _object = std::make_unique<btCollisionObject>();
        _object->setUserPointer(&_sim);
    }
    _object->setCollisionShape(_shape.get());
    // Overwritten in place, so the user pointer set above stays valid.
    _sim = physics::SimObject{OwnMotion(body != nullptr), this,         body, _isTrigger,
                              GetGameObject().Layer(),    MeetsOthers()};

    // The object is reused between placements, so its old flags are cleared; otherwise a trigger
    // made solid would still give no contact response.
    int flags = _object->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    const bool still = _sim.motion == physics::SimObject::Motion::Static;
    // Controller motion counts as kinematic here, since it is not Static.
    flags |= still ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (_isTrigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    _object->setCollisionFlags(flags);
    // Still colliders sleep so that sleeping bodies resting on them cost nothing; moving ones never do.
    _object->forceActivationState(still ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    SetOwnPose();
    world.addCollisionObject(_object.get());
    _ownInWorld = true;
}

void Collider::RemoveOwn(btCollisionWorld& world) {
    if (!_ownInWorld)
        return;
    world.removeCollisionObject(_object.get());
    _ownInWorld = false;
}

void Collider::SetOwnPose() {
    _synced = GetTransform().LocalToWorld();
    _object->setWorldTransform(physics::ToBullet(WorldCentre(), WorldRotation()));
    _object->setInterpolationWorldTransform(_object->getWorldTransform());
}

void Collider::SyncOwn(btCollisionWorld& world) {
    if (!_ownInWorld)
        return;
    // Size setters replace the shape themselves; only a change of scale is found here.
    if (GetTransform().LocalToWorld() != _synced) {
        _scale = GetTransform().LossyScale();
        if (ShapeSize(_scale) != _size) {
            // Taken out before PlaceOwn frees the old shape, which the object still points to, and
            // adds the object again.
            world.removeCollisionObject(_object.get());
            _ownInWorld = false;
            PlaceOwn(world, _sim.body);
            return;
        }
        SetOwnPose();
        world.updateSingleAabb(_object.get());
    }
    if (GetGameObject().Layer() != _sim.layer) {
        _sim.layer = GetGameObject().Layer();
        // Makes a new broadphase proxy, so pairs formed under the old layer are dropped and
        // filtered afresh.
        world.refreshBroadphaseProxy(_object.get());
    }
}

}  // namespace engine
