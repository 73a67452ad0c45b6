#pragma once

#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ControllerHit.h"

namespace engine::physics {

// An upright capsule that moves only when told to, by Move, sliding along what it meets, stepping
// up small steps and refusing slopes steeper than its limit. It is a collider too: rays and
// overlaps find it, triggers see it enter and leave, and dynamic bodies bump into it. It is not
// pushed by anything and does not push bodies itself (a component can, from OnControllerHit).
//
// The capsule is `height` tall end to end around the centre (local offset from the object's
// origin), always upright, and not scaled by the object's scale. Writing the transform (a
// teleport, a tween, a respawn) moves it: the next Move starts from there.
class CharacterController final : public Collider {
public:
    float Height() const { return _height; }
    void SetHeight(float height) {
        _height = height;
        ShapeChanged();
    }
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }
    // The highest step it walks up without being lifted.
    float StepOffset() const { return _stepOffset; }
    void SetStepOffset(float offset) { _stepOffset = offset; }
    // The steepest slope it walks up, in degrees from level.
    float SlopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
    // The gap it keeps from what it touches; it stands this far above the ground.
    float SkinWidth() const { return _skinWidth; }
    void SetSkinWidth(float width) { _skinWidth = width; }

    // Off: it moves straight through everything, touches nothing and is never grounded, and bodies
    // and triggers pass through it; rays and overlaps still find it.
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect) {
        _detectCollisions = detect;
        ShapeChanged();
    }

    // Moves by `motion` (world space, this frame's displacement), then calls OnControllerHit on
    // this object's enabled components once for each collider it touched. Returns which sides touched.
    CollisionFlags Move(const glm::vec3& motion);
    // Whether the last Move ended on the ground.
    bool IsGrounded() const { return _isGrounded; }
    CollisionFlags Flags() const { return _flags; }

    glm::vec3 WorldCentre() const override;
    glm::quat WorldRotation() const override { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }

    static void Describe(data::Fields<CharacterController>& fields) {
        fields.Add("height", &CharacterController::_height).Add("radius", &CharacterController::_radius);
        fields.Add("centre", &CharacterController::_centre);
        fields.Add("stepOffset", &CharacterController::_stepOffset);
        fields.Add("slopeLimit", &CharacterController::_slopeLimit);
        fields.Add("skinWidth", &CharacterController::_skinWidth);
    }

protected:
    glm::vec4 ShapeSize(const glm::vec3& worldScale) const override;
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec4& size) const override;
    float LocalSignedDistance(const glm::vec3& point, const glm::vec4& size) const override;
    bool KeepsOwnObject() const override { return true; }
    bool MeetsOthers() const override { return _detectCollisions; }
    SimObject::Motion OwnMotion(bool /*ridesWithBody*/) const override {
        return SimObject::Motion::Controller;
    }

private:
    float _height = 2.0f;
    float _radius = 0.5f;
    float _stepOffset = 0.3f;
    float _slopeLimit = 45.0f;
    float _skinWidth = 0.02f;
    bool _detectCollisions = true;
    bool _isGrounded = false;
    CollisionFlags _flags = CollisionFlags::None;
    bool _warnedInactive = false;
};

}  // namespace engine::physics
