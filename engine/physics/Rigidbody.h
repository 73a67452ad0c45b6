#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/SimObject.h"

class btCompoundShape;
class btRigidBody;

namespace engine::physics {

class PhysicsModule;

// How AddForce and AddTorque act: Force and Acceleration over the next physics step (Acceleration
// ignores the mass), Impulse and VelocityChange at once (VelocityChange ignores the mass).
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

// Makes its object move by physics. Its shape is every non-trigger collider on its object and on
// children that have no body of their own; its centre of mass is their middle. A dynamic body
// drives its transform after each step; a kinematic one follows its transform (moved by code,
// tweens or a parent) and pushes dynamic bodies out of its way. Writing the transform of a dynamic
// body moves it there at the next step, keeping its velocity.
//
// Forces on a kinematic or disabled body are ignored. Velocities are in world space, m/s and rad/s.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    // Linear and angular drag: the velocity loses drag × velocity per second.
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag < 0.0f ? 0.0f : drag; }
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = drag < 0.0f ? 0.0f : drag; }

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    // The centre of mass in world space.
    glm::vec3 WorldCentreOfMass() const;

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);  // in local axes
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // Pushes the body away from `position` through its centre of mass, with `force` falling off
    // linearly to nothing at `radius`; a radius of 0 or less pushes with the full force at any
    // distance. `upwardsModifier` lowers the centre by that much, which lifts what it throws. A
    // body exactly at the centre is pushed straight up.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(data::Fields<Rigidbody>& fields) {
        fields.Add("mass", &Rigidbody::_mass).Add("isKinematic", &Rigidbody::_isKinematic);
        fields.Add("useGravity", &Rigidbody::_useGravity).Add("drag", &Rigidbody::_drag);
        fields.Add("angularDrag", &Rigidbody::_angularDrag);
    }

private:
    friend class PhysicsModule;
    friend class ContactReporter;
    friend Collider* ColliderOf(const btCollisionObject* object, int part);
    friend btTransform ShapeFrame(const btCollisionObject* object, int part);
    friend bool MayHit(const SimObject& sim, LayerMask mask, bool triggers);

    // One collider's place in the compound shape, relative to this body's object (scaled, unrotated).
    struct Part {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec4 size{0.0f};
        bool operator==(const Part&) const = default;
    };

    bool Simulated() const;  // in a world and dynamic
    Part PartOf(Collider& collider) const;
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    // Rebuilds the compound shape, mass and motion type and puts the body back in the world.
    void Rebuild();
    void ApplyMotion();
    // Before a step: follow a moved transform, apply drag, remember the velocity.
    void SyncToSimulation(float step);
    // After a step: a dynamic body moves its transform.
    void SyncFromSimulation();
    void PushPose();
    glm::vec3 ToTorque(const glm::vec3& torque, ForceMode mode) const;

    float _mass = 1.0f;
    bool _isKinematic = false;
    bool _useGravity = true;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;

    PhysicsModule* _module = nullptr;
    std::unique_ptr<btCompoundShape> _compound;
    std::unique_ptr<btRigidBody> _rigid;
    SimObject _sim;
    std::vector<Collider*> _colliders;  // attached, in the order they came
    std::vector<Collider*> _children;   // the compound's children, by child index
    std::vector<Part> _parts;           // of _children
    glm::vec3 _centreOfMass{0.0f};      // from the object's origin, in its rotated frame
    glm::mat4 _synced{0.0f};            // the object's world matrix at the last sync
    glm::vec3 _velocityBeforeStep{0.0f};
    bool _inWorld = false;
    // What the Bullet body was last set up with, so field writes from data are noticed.
    float _appliedMass = -1.0f;
    bool _appliedKinematic = false;
    bool _appliedGravity = true;
};

}  // namespace engine::physics
