#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/ControllerHit.h"
#include "engine/physics/LayerCollisionMatrix.h"

class btCollisionObject;
class btCollisionWorld;
class btConvexShape;

namespace engine::physics {

struct MoverSettings {
    float radius = 0.5f;
    float height = 2.0f;  // end to end
    float stepOffset = 0.3f;
    float slopeLimitCos = 0.7071f;  // cosine of the steepest walkable slope
    float skinWidth = 0.02f;        // the gap kept from what the capsule touches
    int layer = 0;
};

struct MoverHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 moveDirection{0.0f};
    float moveLength = 0.0f;
};

struct MoveResult {
    glm::vec3 centre{0.0f};
    CollisionFlags flags = CollisionFlags::None;
    std::vector<MoverHit> hits;  // one per collider, the first contact
};

// Moves an upright capsule through the world by sweeps, in three passes: up (the upward part of
// the move plus the step offset, so small steps are cleared), sideways (sliding along what it
// meets), and down (the downward part plus whatever the step lifted, landing on the ground).
// Slopes steeper than the limit are walls; a step that would leave it standing on one is undone.
// Triggers, the layers its layer does not collide with, and the capsule itself are passed through.
class CapsuleMover {
public:
    CapsuleMover(btCollisionWorld& world, const LayerCollisionMatrix& layers, btCollisionObject& self,
                 const btConvexShape& shape, const MoverSettings& settings)
        : _world(world), _layers(layers), _self(self), _shape(shape), _settings(settings) {}

    MoveResult Move(const glm::vec3& centre, const glm::vec3& motion, bool wasGrounded);

private:
    enum class Pass { Side, Down };
    struct Sweep {
        bool hit = false;
        float fraction = 1.0f;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};
        Collider* collider = nullptr;
    };
    struct Attempt {
        MoveResult result;
        float steppedUp = 0.0f;
        bool steepSupport = false;  // came to rest on a slope steeper than the limit
    };

    Attempt Try(const glm::vec3& centre, const glm::vec3& motion, float stepOffset) const;
    void Slide(Attempt& attempt, glm::vec3& centre, const glm::vec3& motion, Pass pass, float footY,
               float stepOffset) const;
    // How far to go along `direction` toward a contact `distance` away, keeping the skin gap.
    float Travel(float distance, const glm::vec3& direction, const glm::vec3& normal) const;
    Sweep Cast(const glm::vec3& from, const glm::vec3& delta) const;
    // The normal of the surface the capsule stands on at a contact. Where it touches an edge the
    // contact normal leans; a short ray just past the contact finds the face above the edge.
    glm::vec3 SupportNormal(const Sweep& sweep) const;
    // Pushes the capsule out of still and kinematic colliders it overlaps (after a teleport, a
    // taller capsule, a door that moved into it).
    glm::vec3 Depenetrate(glm::vec3 centre) const;
    bool Walkable(const glm::vec3& normal) const { return normal.y >= _settings.slopeLimitCos - 1e-4f; }
    static void Record(MoveResult& result, const Sweep& sweep, const glm::vec3& direction, float length);

    btCollisionWorld& _world;
    const LayerCollisionMatrix& _layers;
    btCollisionObject& _self;
    const btConvexShape& _shape;
    MoverSettings _settings;
};

}  // namespace engine::physics
