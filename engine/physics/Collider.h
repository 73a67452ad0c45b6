#pragma once

#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/physics/SimObject.h"

class btCollisionWorld;

namespace engine {

namespace physics {
class CharacterController;
class ContactReporter;
class PhysicsModule;
class Rigidbody;
}  // namespace physics

// A shape on an object that takes part in the physics simulation and in queries: the base of the
// box, sphere, capsule and mesh colliders and of the character capsule. Which pairs collide is
// decided by the objects' layers and the module's layer collision matrix. A trigger reports
// overlaps (Component::OnTriggerEnter / OnTriggerExit) and never blocks anything.
//
// A collider joins the simulation when it is enabled on an active object and leaves it when
// disabled, deactivated or destroyed. Changes to its transform, size or centre take effect at the
// next physics step; changes made through its setters at once. Sizes scale with the object's world
// scale.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    // Offset of the shape from the object's origin, in the object's local space.
    const glm::vec3& Centre() const { return _centre; }
    void SetCentre(const glm::vec3& centre) {
        _centre = centre;
        ShapeChanged();
    }

    // The body this collider moves with: the enabled Rigidbody on its object or its nearest parent
    // that has one; null for a collider that never moves by physics.
    physics::Rigidbody* AttachedRigidbody() const;

    // Where the shape is, in world space.
    virtual glm::vec3 WorldCentre() const;
    virtual glm::quat WorldRotation() const;
    // Signed distance of a world point from the shape's surface, negative inside. Shapes that are
    // surfaces with no inside (meshes) answer +infinity.
    float SignedDistance(const glm::vec3& worldPoint) const;
    // The same against the shape placed at `frame` (its simulated pose), for queries.
    float SignedDistance(const glm::vec3& worldPoint, const btTransform& frame) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;

    // The shape's dimensions at the given world scale; when they change the shape is rebuilt.
    virtual glm::vec4 ShapeSize(const glm::vec3& worldScale) const = 0;
    // Null when the collider's data cannot make a shape; say why in the log.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const glm::vec4& size) const = 0;
    virtual float LocalSignedDistance(const glm::vec3& point, const glm::vec4& size) const = 0;
    // Meshes and character capsules keep an object of their own even under a body.
    virtual bool KeepsOwnObject() const { return false; }
    virtual physics::SimObject::Motion OwnMotion(bool ridesWithBody) const;
    // False: bodies and triggers pass through it unnoticed (queries still find it).
    virtual bool MeetsOthers() const { return true; }
    // A setter changed the shape: it is rebuilt at once, so queries see it before the next step.
    void ShapeChanged();

    glm::vec3 _centre{0.0f};
    bool _isTrigger = false;

private:
    friend class physics::CharacterController;
    friend class physics::ContactReporter;
    friend class physics::PhysicsModule;
    friend class physics::Rigidbody;

    physics::Rigidbody* FindAttachedBody() const;
    // Builds the shape from the current size when it has none or the size changed; true when the
    // shape was replaced.
    bool RefreshShape();
    // Its own collision object in the world, riding with `body` (a trigger on a body) or alone.
    void PlaceOwn(btCollisionWorld& world, physics::Rigidbody* body);
    void RemoveOwn(btCollisionWorld& world);
    // Follows the transform, size and layer of its object; once per physics step.
    void SyncOwn(btCollisionWorld& world);
    void SetOwnPose();

    physics::PhysicsModule* _module = nullptr;
    std::uint32_t _id = 0;  // unique per module, for contact pairs
    std::unique_ptr<btCollisionShape> _shape;
    glm::vec4 _size{-1.0f};  // what _shape was built from
    glm::vec3 _scale{1.0f};  // the object's world scale at the last sync
    std::unique_ptr<btCollisionObject> _object;
    physics::SimObject _sim;
    physics::Rigidbody* _body = nullptr;  // the body whose compound shape holds _shape
    bool _ownInWorld = false;
    glm::mat4 _synced{0.0f};  // the object's world matrix at the last sync
};

}  // namespace engine
