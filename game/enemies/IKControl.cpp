/*
 * Gives the animator a fresh look-at request on each update while the flag is up, aiming at a
 * target that is looked up late and then kept.
 */
#include "game/enemies/IKControl.h"

#include "game/enemies/Enemy.h"
#include "game/player/Player.h"

namespace Quorvane::Gameplay::Enemies {

void IKControl::OnEnable() {
    ikActive = false;
}

void IKControl::OnStart() {
    LookTarget();
}

void IKControl::OnUpdate() {
    if (!ikActive)
        return;
    engine::anim::Animator* animator = _animator.Get();
    const engine::Transform* target = LookTarget();
    if (!animator || !target)
        return;
    animator->SetLookAtWeight(1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    animator->SetLookAtPosition(target->Position());
}

engine::Transform* IKControl::LookTarget() {
    // While the handle is empty each call tries again, so the call from OnStart may find no player
    // without harm.
    if (!_lookObj) {
        const Enemy* enemy = _enemy.Get();
        if (const Player* player = enemy ? enemy->GetPlayer() : nullptr)
            _lookObj = player->CameraTarget();
    }
    return _lookObj.Get();
}

}  // namespace Quorvane::Gameplay::Enemies
