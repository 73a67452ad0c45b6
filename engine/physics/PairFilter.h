#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/LayerCollisionMatrix.h"

namespace engine::physics {

// Decides which pairs of collision objects Bullet examines at all: the layer matrix must let them
// collide, something of the two must move (a body or a character capsule), solid pairs need a
// dynamic body (kinematic and still colliders do not act on each other), and the parts of one
// body never meet.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerCollisionMatrix& layers) : _layers(layers) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    const LayerCollisionMatrix& _layers;
};

}  // namespace engine::physics
