/*
 * Opens in timed steps after the base use: the shackle turns for kShackleTime, then the body is
 * released to physics and the object is deactivated kHideDelay later, about 2.5 seconds in all.
 * Without a shackle the first step is skipped.
 */
#include "game/level/handlers/Padlock.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Quorvane::Gameplay {

void Padlock::OnCreate() {
    ItemHandler::OnCreate();
    _rigidbody = GetGameObject().GetComponent<engine::physics::Rigidbody>();
}

void Padlock::OnUsed() {
    ItemHandler::OnUsed();
    engine::Transform* shackle = _shackle.Get();
    if (!shackle) {
        Fall();
        return;
    }
    engine::tween::LocalRotate(*shackle, glm::vec3(0.0f, 0.0f, 120.0f), kShackleTime)
        .SetOwner(*this)
        .OnComplete([this] { Fall(); });
}

void Padlock::Fall() {
    if (engine::physics::Rigidbody* body = _rigidbody.Get())
        body->SetIsKinematic(false);
    engine::tween::DelayedCall(*this, kHideDelay, [this] { GetGameObject().SetActive(false); });
}

}  // namespace Quorvane::Gameplay
