/*
 * Returns a displaced prop to its parent's origin with two parallel tweens, using a flag to refuse
 * a second return while one is running.
 */
#include "game/level/props/FallingObject.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace Quorvane::Gameplay {
namespace {

// Squared, so it stands for a distance of 0.00001.
constexpr float kHomeTolerance = 1e-10f;  // squared distance from home that counts as home

}  // namespace

void FallingObject::OnCreate() {
    if (!_rigidbody)
        _rigidbody = GetGameObject().GetComponent<engine::physics::Rigidbody>();
    if (!_rigidbody)
        engine::Log::Error("FallingObject on '" + GetGameObject().Name() + "' has no Rigidbody");
}

void FallingObject::GetBack() {
    engine::Transform& transform = GetTransform();
    if (_inProcess || glm::length2(transform.LocalPosition()) < kHomeTolerance)
        return;
    _inProcess = true;
    // Made kinematic first so that physics does not fight the tweens.
    if (_rigidbody)
        _rigidbody->SetIsKinematic(true);
    engine::tween::LocalRotate(transform, glm::vec3(0.0f), kRotateBackSeconds);
    // The move outlasts the rotation, 0.5 against 0.25 seconds, so its end clears the flag.
    engine::tween::LocalMove(transform, glm::vec3(0.0f), kMoveBackSeconds).OnComplete([this] {
        _inProcess = false;
    });
}

}  // namespace Quorvane::Gameplay
