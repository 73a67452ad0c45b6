/*
 * Moves an upright capsule on request: Move checks its input, hands the sweep to CapsuleMover,
 * writes the resulting displacement to the transform, then tells the object's components what was
 * hit. The capsule's size goes through the shared capsule functions, which the collider base uses
 * to build its shape and measure distances. The grounded state left by one Move feeds the next, so
 * calls build on one another.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/CapsuleShape.h"
#include "engine/physics/PhysicsModule.h"

namespace engine::physics {
namespace {

constexpr float kThinnestSkin = 1e-3f;

}  // namespace

glm::vec4 CharacterController::ShapeSize(const glm::vec3& /*worldScale*/) const {
    return CapsuleSize(_radius, _height, glm::vec3(1.0f));
}

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(const glm::vec4& size) const {
    return BuildCapsule(size);
}

float CharacterController::LocalSignedDistance(const glm::vec3& point, const glm::vec4& size) const {
    return CapsuleSignedDistance(point, size);
}

glm::vec3 CharacterController::WorldCentre() const {
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * _centre;
}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
    if (!_module || !_ownInWorld || !IsActiveAndEnabled()) {
        // Logged once per controller, as the flag is never cleared here; Flags and IsGrounded keep
        // the answer of the last completed move.
        if (!std::exchange(_warnedInactive, true))
            Log::Warning("CharacterController on '" + GetGameObject().Name() +
                         "': Move while inactive or without a physics module does nothing");
        return CollisionFlags::None;
    }
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        Log::Warning("CharacterController on '" + GetGameObject().Name() +
                     "': a move that is not a number is ignored");
        return CollisionFlags::None;
    }
    if (!_detectCollisions) {
        Transform& transform = GetTransform();
        transform.SetPosition(transform.Position() + motion);
        // Recording the new matrix here keeps SyncOwn from treating this move as an outside
        // change.
        SetOwnPose();
        _module->World().updateSingleAabb(_object.get());
        _flags = CollisionFlags::None;
        _isGrounded = false;
        return _flags;
    }
    btCollisionWorld& world = _module->World();
    // Catches a height or radius changed without its setter. The object must leave the world
    // first, because PlaceOwn adds it again.
    if (ShapeSize(_scale) != _size) {
        RemoveOwn(world);
        PlaceOwn(world, nullptr);
    }

    MoverSettings settings;
    settings.radius = _size.x;
    settings.height = _size.y;
    settings.stepOffset = std::max(_stepOffset, 0.0f);
    // A steeper limit gives a smaller cosine: 45 degrees becomes about 0.707, and the clamp keeps
    // the result between 1 and about 0.
    settings.slopeLimitCos = std::cos(glm::radians(std::clamp(_slopeLimit, 0.0f, 90.0f)));
    settings.skinWidth = std::max(_skinWidth, kThinnestSkin);
    settings.layer = GetGameObject().Layer();
    CapsuleMover mover(world, _module->LayerCollisions(), *_object,
                       static_cast<const btConvexShape&>(*_shape), settings);
    const glm::vec3 start = WorldCentre();
    MoveResult result = mover.Move(start, motion, _isGrounded);

    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + (result.centre - start));
    SetOwnPose();
    world.updateSingleAabb(_object.get());
    _flags = result.flags;
    _isGrounded = Has(result.flags, CollisionFlags::Below);

    // The handlers may move, disable or destroy anything, this capsule included.
    const CollisionFlags flags = result.flags;
    const Handle<CharacterController> self(this);
    std::vector<Handle<Component>> receivers;
    for (const auto& component : GetGameObject().Components())
        receivers.emplace_back(component.get());
    std::vector<Handle<Collider>> touched;
    for (const MoverHit& hit : result.hits)
        touched.emplace_back(hit.collider);
    for (std::size_t i = 0; i < result.hits.size(); ++i) {
        for (const Handle<Component>& receiver : receivers) {
            // Looked up anew before each call. The break ends this hit only, so a destroyed
            // collider does not silence later hits, while a destroyed controller stops at each of
            // them.
            Collider* collider = touched[i].Get();
            if (!self || !collider)
                break;
            Component* component = receiver.Get();
            if (!component || !component->IsActiveAndEnabled())
                continue;
            const MoverHit& hit = result.hits[i];
            component->OnControllerHit(
                ControllerHit{this, collider, hit.point, hit.normal, hit.moveDirection, hit.moveLength});
        }
    }
    // The local copy, because this object may be gone by now, or a handler may have called Move
    // again and changed _flags.
    return flags;
}

}  // namespace engine::physics
