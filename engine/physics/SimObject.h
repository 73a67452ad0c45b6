#pragma once

// What the module knows about each Bullet collision object, reached through its user pointer.
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/core/LayerMask.h"

namespace engine {
class Collider;
}

namespace engine::physics {

class Rigidbody;

struct SimObject {
    enum class Motion {
        Static,      // a collider with no body: follows its transform, never simulated
        Kinematic,   // follows its transform and pushes dynamic bodies
        Dynamic,     // simulated; drives its transform
        Controller,  // a character capsule, moved by its own sweeps
    };

    Motion motion = Motion::Static;
    Collider* collider = nullptr;  // the collider whose own object this is; null for a body's shape
    Rigidbody* body = nullptr;     // the body whose shape this is, or the body a trigger rides with
    bool trigger = false;
    int layer = 0;            // the layer the pair filter last saw
    bool meetsOthers = true;  // false: no pair is ever made with it

    // Unmoving colliders only meet what moves: bodies and character capsules.
    bool Moves() const { return motion != Motion::Static || body != nullptr; }
};

inline SimObject* SimOf(const btCollisionObject* object) {
    return object ? static_cast<SimObject*>(object->getUserPointer()) : nullptr;
}

// The collider that a hit or contact on `object` touched; `part` is the child index Bullet gives
// for a body's compound shape. Null when it no longer maps to a collider.
Collider* ColliderOf(const btCollisionObject* object, int part);

// Where the shape of the collider that `part` names sits in the world, as the simulation has it.
btTransform ShapeFrame(const btCollisionObject* object, int part);

// Whether a query with this mask and trigger choice may hit anything of the object.
bool MayHit(const SimObject& sim, LayerMask mask, bool triggers);

}  // namespace engine::physics
