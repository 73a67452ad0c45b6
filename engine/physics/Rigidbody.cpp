/*
 * Keeps a Bullet body in step with its object's transform and attached colliders. Attach, Detach
 * and noticed field changes lead to Rebuild, which refills the compound shape, then has
 * ApplyMotion set mass and flags and PushPose set the pose before the body enters the world.
 * Around a step, SyncToSimulation carries transform, layer and drag to Bullet, and
 * SyncFromSimulation writes the result back. _synced separates the two directions: a world matrix
 * that differs from it was moved by something other than the simulation. Bullet's body origin is
 * the centre of mass, so poses are converted through _centreOfMass.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"

namespace engine::physics {
namespace {

// Bullet takes a mass of zero to mean static, so a dynamic body needs at least this much.
constexpr float kLightest = 1e-7f;

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Rigidbody::Rigidbody() : _compound(std::make_unique<btCompoundShape>()) {
    btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, _compound.get());
    _rigid = std::make_unique<btRigidBody>(info);
    // Lets code that is given only a Bullet object find its way back to this component. _rigid is
    // declared after _compound, so it is destroyed before the shape it points to.
    _rigid->setUserPointer(&_sim);
    _sim.body = this;
}

Rigidbody::~Rigidbody() {
    if (_module)
        _module->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    auto* module = GetEngine().Service<PhysicsModule>();
    if (!module) {
        Log::Warning("Rigidbody on '" + GetGameObject().Name() +
                     "': no physics module is running; it does not move by physics");
        return;
    }
    module->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (_module)
        _module->RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
    // Negating >= also catches NaN, which fails the comparison; infinity needs the second test.
    if (!(mass >= kLightest) || !std::isfinite(mass)) {
        Log::Warning("Rigidbody on '" + GetGameObject().Name() + "': mass " + std::to_string(mass) +
                     " is not a positive number; using " + std::to_string(kLightest));
        mass = kLightest;
    }
    _mass = mass;
    if (_inWorld)
        ApplyMotion();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    _isKinematic = kinematic;
    // The pair filter treats kinematic and dynamic bodies differently, so the body re-enters the world.
    if (_inWorld && _appliedKinematic != kinematic)
        Rebuild();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (_inWorld)
        ApplyMotion();
}

bool Rigidbody::Simulated() const {
    return _inWorld && !_appliedKinematic;
}

glm::vec3 Rigidbody::Velocity() const {
    return _inWorld ? ToGlm(_rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (!Simulated() || !Finite(velocity))
        return;
    _rigid->setLinearVelocity(ToBullet(velocity));
    // Bullet does not wake a sleeping body when its velocity is set, so without this the new
    // velocity would have no effect yet.
    _rigid->activate(true);
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return _inWorld ? ToGlm(_rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    if (!Simulated() || !Finite(velocity))
        return;
    _rigid->setAngularVelocity(ToBullet(velocity));
    _rigid->activate(true);
}

glm::vec3 Rigidbody::WorldCentreOfMass() const {
    // In the world this is the pose last pushed or simulated, so a transform moved since then does
    // not show until the next sync. Outside it, the offset from the last Rebuild is applied to the
    // current transform.
    if (_inWorld)
        return ToGlm(_rigid->getWorldTransform().getOrigin());
    return GetTransform().Position() + GetTransform().Rotation() * _centreOfMass;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!Simulated())
        return;
    if (!Finite(force)) {
        Log::Warning("Rigidbody on '" + GetGameObject().Name() +
                     "': a force that is not a number is ignored");
        return;
    }
    // With a mass of 2, an Acceleration of 3 becomes a force of 6, which Bullet divides by the
    // mass again. VelocityChange adds 3 to the velocity whatever the mass.
    switch (mode) {
        case ForceMode::Force:
            _rigid->applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Acceleration:
            _rigid->applyCentralForce(ToBullet(force * _mass));
            break;
        case ForceMode::Impulse:
            _rigid->applyCentralImpulse(ToBullet(force));
            break;
        case ForceMode::VelocityChange:
            _rigid->setLinearVelocity(_rigid->getLinearVelocity() + ToBullet(force));
            break;
    }
    _rigid->activate(true);
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) {
    AddForce(GetTransform().Rotation() * force, mode);
}

// Works in the body's own axes, where the inertia is diagonal; the transposed basis is the inverse
// rotation. With an inverse inertia of 0.5, an acceleration of 3 becomes a torque of 6, which
// Bullet turns back into 3.
glm::vec3 Rigidbody::ToTorque(const glm::vec3& torque, ForceMode mode) const {
    if (mode != ForceMode::Acceleration)
        return torque;
    // Angular acceleration times the world inertia tensor; an axis that cannot turn takes nothing.
    const btMatrix3x3& basis = _rigid->getWorldTransform().getBasis();
    const btVector3 inverse = _rigid->getInvInertiaDiagLocal();
    btVector3 local = basis.transpose() * ToBullet(torque);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = inverse[axis] > 0.0f ? local[axis] / inverse[axis] : 0.0f;
    return ToGlm(basis * local);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!Simulated())
        return;
    if (!Finite(torque)) {
        Log::Warning("Rigidbody on '" + GetGameObject().Name() +
                     "': a torque that is not a number is ignored");
        return;
    }
    switch (mode) {
        // These share a branch because ToTorque returns a plain Force torque unchanged.
        case ForceMode::Force:
        case ForceMode::Acceleration:
            _rigid->applyTorque(ToBullet(ToTorque(torque, mode)));
            break;
        case ForceMode::Impulse:
            _rigid->applyTorqueImpulse(ToBullet(torque));
            break;
        case ForceMode::VelocityChange:
            _rigid->setAngularVelocity(_rigid->getAngularVelocity() + ToBullet(torque));
            break;
    }
    _rigid->activate(true);
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) {
    AddTorque(GetTransform().Rotation() * torque, mode);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!Simulated())
        return;
    if (!std::isfinite(force) || !Finite(position) || !std::isfinite(radius) ||
        !std::isfinite(upwardsModifier)) {
        Log::Warning("Rigidbody on '" + GetGameObject().Name() +
                     "': an explosion with values that are not numbers is ignored");
        return;
    }
    const glm::vec3 centre = position - glm::vec3(0.0f, upwardsModifier, 0.0f);
    // Distance and direction are both taken from the lowered centre, so the modifier changes the
    // falloff too. For a body 4 to the side at the same height, a modifier of 3 gives distance 5
    // and direction (0.8, 0.6, 0); with radius 10 and force 100 the push is (40, 30, 0).
    const glm::vec3 offset = WorldCentreOfMass() - centre;
    const float distance = glm::length(offset);
    if (radius > 0.0f && distance >= radius)
        return;
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // At the very centre there is no direction away from it: up is the natural one.
    const glm::vec3 direction = distance > 1e-6f ? offset / distance : glm::vec3(0.0f, 1.0f, 0.0f);
    AddForce(direction * (force * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    return _inWorld && _rigid->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (!Simulated())
        return;
    // Cleared first, or the body would resume its old motion on waking. Kinematic bodies have
    // already returned; their DISABLE_DEACTIVATION state would ignore setActivationState.
    _rigid->setLinearVelocity(btVector3(0, 0, 0));
    _rigid->setAngularVelocity(btVector3(0, 0, 0));
    _rigid->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (Simulated())
        _rigid->activate(true);
}

Rigidbody::Part Rigidbody::PartOf(Collider& collider) const {
    // Local matrices from the collider's object up to this body's object: exact between steps,
    // so an unchanged part compares equal.
    glm::mat4 relative(1.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    // Stops below the body's object, so the body's own matrix stays out and only its scale is
    // applied afterwards. A child at local x 1 under a body scaled by 2 gets position x 2; a
    // collider on the body's object skips the loop and has just its centre scaled.
    for (const Transform* t = &collider.GetTransform(); t && t != &GetTransform(); t = t->Parent()) {
        relative = t->LocalMatrix() * relative;
        rotation = t->LocalRotation() * rotation;
    }
    const glm::vec3 bodyScale = GetTransform().LossyScale();
    const glm::vec3 position = bodyScale * glm::vec3(relative * glm::vec4(collider.Centre(), 1.0f));
    return Part{position, rotation, collider.ShapeSize(collider.GetTransform().LossyScale())};
}

void Rigidbody::Attach(Collider& collider) {
    _colliders.push_back(&collider);
    collider._body = this;
    Rebuild();
}

void Rigidbody::Detach(Collider& collider) {
    std::erase(_colliders, &collider);
    collider._body = nullptr;
    Rebuild();
}

// Needs _module to be set. The compound holds plain pointers to shapes the colliders keep, so
// emptying it here is also what lets go of a detached collider's shape.
void Rigidbody::Rebuild() {
    btDiscreteDynamicsWorld& world = _module->World();
    if (_inWorld) {
        // Comes before the removal, because Bullet drops the body's contact pairs along with it.
        _module->WakeTouching(*_rigid);
        world.removeRigidBody(_rigid.get());
        _inWorld = false;
    }
    while (_compound->getNumChildShapes() > 0)
        _compound->removeChildShapeByIndex(_compound->getNumChildShapes() - 1);
    _children.clear();
    _parts.clear();

    // The centre of mass is the middle of the parts, weighted by the volume of their bounds.
    glm::vec3 weighted(0.0f);
    float total = 0.0f;
    for (Collider* collider : _colliders) {
        collider->_scale = collider->GetTransform().LossyScale();
        collider->RefreshShape();
        // A collider without a shape stays in _colliders and gets another chance at the next
        // Rebuild.
        if (!collider->_shape)
            continue;
        const Part part = PartOf(*collider);
        btVector3 low, high;
        collider->_shape->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 extent = high - low;
        // The floor gives a flat shape some weight and keeps the total above zero. Volumes 1 at x
        // 0 and 3 at x 4 put the centre at x 3.
        const float volume = std::max(extent.x() * extent.y() * extent.z(), 1e-9f);
        weighted += part.position * volume;
        total += volume;
        // _children, _parts and the compound are filled in the same order, so one index names the
        // same collider in all three; ColliderOf and SyncToSimulation rely on it.
        _children.push_back(collider);
        _parts.push_back(part);
    }
    _centreOfMass = total > 0.0f ? weighted / total : glm::vec3(0.0f);
    for (std::size_t i = 0; i < _children.size(); ++i) {
        const btTransform local = ToBullet(_parts[i].position - _centreOfMass, _parts[i].rotation);
        _compound->addChildShape(local, _children[i]->_shape.get());
    }
    // Follows the shapes, which the inertia is computed from, and precedes addRigidBody, which
    // reads the motion flags to choose collision groups and apply gravity.
    ApplyMotion();
    PushPose();
    // Bullet derives a kinematic body's velocity from the gap between these two poses, so a body
    // entering the world must start with none.
    _rigid->setInterpolationWorldTransform(_rigid->getWorldTransform());
    world.addRigidBody(_rigid.get());
    _inWorld = true;
    if (!_isKinematic)
        _rigid->activate(true);
}

void Rigidbody::ApplyMotion() {
    const bool wasKinematic = _appliedKinematic;
    // Repeats SetMass's check because data writes _mass directly.
    if (!(_mass >= kLightest) || !std::isfinite(_mass))
        _mass = kLightest;
    // setMassProps marks a massless body static, so the motion flags are set after it.
    int flags = _rigid->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (_isKinematic) {
        _rigid->setMassProps(0.0f, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        _rigid->forceActivationState(DISABLE_DEACTIVATION);
        _sim.motion = SimObject::Motion::Kinematic;
    } else {
        btVector3 inertia(0, 0, 0);
        // With no shapes the inertia stays zero, which Bullet treats as unable to turn; ToTorque
        // allows for that.
        if (_compound->getNumChildShapes() > 0)
            _compound->calculateLocalInertia(_mass, inertia);
        _rigid->setMassProps(_mass, inertia);
        // Only the forced call can leave DISABLE_DEACTIVATION; otherwise a formerly kinematic body
        // could never sleep.
        if (_rigid->getActivationState() == DISABLE_DEACTIVATION)
            _rigid->forceActivationState(ACTIVE_TAG);
        if (wasKinematic) {
            // Bullet measured the kinematic motion as a velocity; the body starts from rest.
            _rigid->setLinearVelocity(btVector3(0, 0, 0));
            _rigid->setAngularVelocity(btVector3(0, 0, 0));
        }
        _sim.motion = SimObject::Motion::Dynamic;
    }
    _rigid->setCollisionFlags(flags);
    _rigid->updateInertiaTensor();

    // The flag stops the world from putting its own gravity on this body when the body is added or
    // world gravity changes.
    int bodyFlags = _rigid->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    if (!_useGravity)
        bodyFlags |= BT_DISABLE_WORLD_GRAVITY;
    _rigid->setFlags(bodyFlags);
    _rigid->setGravity(_useGravity && !_isKinematic ? ToBullet(_module->Gravity()) : btVector3(0, 0, 0));
    _rigid->setDamping(0.0f, 0.0f);  // drag is applied by SyncToSimulation

    // Fast small bodies (thrown items) are swept so they do not pass through thin walls.
    if (!_isKinematic && _compound->getNumChildShapes() > 0) {
        btVector3 low, high;
        _compound->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 half = (high - low) * 0.5f;
        // Bounds of 0.2 × 0.2 × 1 give a smallest half extent of 0.1: moving more than 0.1 in a
        // step triggers a sweep with a sphere of radius 0.08. A threshold of zero turns sweeping
        // off.
        const float smallest = std::min({half.x(), half.y(), half.z()});
        _rigid->setCcdMotionThreshold(smallest);
        _rigid->setCcdSweptSphereRadius(smallest * 0.8f);
    } else {
        _rigid->setCcdMotionThreshold(0.0f);
    }
    _sim.layer = GetGameObject().Layer();
    _appliedMass = _mass;
    _appliedKinematic = _isKinematic;
    _appliedGravity = _useGravity;
}

void Rigidbody::PushPose() {
    const Transform& transform = GetTransform();
    const glm::quat rotation = transform.Rotation();
    // For an object at (5, 0, 0) turned 90° about z, a centre of (0, 1, 0) lands at (4, 0, 0).
    // SyncFromSimulation subtracts the same offset.
    _rigid->setWorldTransform(ToBullet(transform.Position() + rotation * _centreOfMass, rotation));
    _synced = transform.LocalToWorld();
}

void Rigidbody::SyncToSimulation(float step) {
    if (!_inWorld)
        return;
    bool rebuild =
        _mass != _appliedMass || _isKinematic != _appliedKinematic || _useGravity != _appliedGravity;
    // Moved, turned or resized colliders show up as a changed part.
    for (std::size_t i = 0; !rebuild && i < _children.size(); ++i)
        rebuild = !(PartOf(*_children[i]) == _parts[i]);
    if (rebuild)
        Rebuild();

    // False right after a Rebuild, whose PushPose has just refreshed _synced.
    if (GetTransform().LocalToWorld() != _synced) {
        PushPose();
        if (!_appliedKinematic) {
            // Moved by hand: it is there now, with no sweep from where it was.
            _rigid->setInterpolationWorldTransform(_rigid->getWorldTransform());
            _rigid->activate(true);
        }
    }
    if (GetGameObject().Layer() != _sim.layer) {
        _sim.layer = GetGameObject().Layer();
        // Makes Bullet find the body's pairs anew; those made under the old layer would otherwise
        // linger.
        _module->World().refreshBroadphaseProxy(_rigid.get());
    }
    if (Simulated() && _rigid->isActive()) {
        // Dividing keeps strong drag from reversing the motion: drag 100 with a step of 0.02
        // leaves a third of the velocity, where subtracting drag × velocity × step would flip its
        // sign.
        _rigid->setLinearVelocity(_rigid->getLinearVelocity() * (1.0f / (1.0f + _drag * step)));
        _rigid->setAngularVelocity(_rigid->getAngularVelocity() * (1.0f / (1.0f + _angularDrag * step)));
    }
    // Taken after drag and before the step, whose contacts will change the velocity.
    _velocityBeforeStep = ToGlm(_rigid->getLinearVelocity());
}

void Rigidbody::SyncFromSimulation() {
    if (!Simulated())
        return;
    const btTransform& pose = _rigid->getWorldTransform();
    const glm::quat rotation = glm::normalize(ToGlm(pose.getRotation()));
    Transform& transform = GetTransform();
    transform.SetPositionAndRotation(ToGlm(pose.getOrigin()) - rotation * _centreOfMass, rotation);
    // Read back from the transform because SyncToSimulation compares exactly; otherwise this write
    // would look like a move by hand.
    _synced = transform.LocalToWorld();
}

}  // namespace engine::physics
