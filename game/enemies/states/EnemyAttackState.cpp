/*
 * Runs a catch from grab to hit. Entering claims the player through IsUnderAttack, plays the grab
 * and stops the mover, then starts two turns; the end of the camera's turn calls Attack, which
 * triggers the hit animation and the player's second stage. The flag sits on the player, so it is
 * shared between pursuers; this state does not clear it, nor does it let the mover go again.
 */
#include "game/enemies/states/EnemyAttackState.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAnimation.h"
#include "game/enemies/movement/BodyTurn.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/framework/sound/SoundMediator.h"
#include "game/player/Player.h"

namespace Quorvane::Gameplay::Enemies::EnemyStates {

EnemyAttackState::EnemyAttackState(Enemies::Enemy& enemy, engine::anim::Animator* animator,
                                   EnemyMovement& enemyMovement, Player& player,
                                   std::shared_ptr<const engine::audio::AudioClip> catchSound)
    : EnemyBaseState(enemy, animator),
      _enemyMovement(&enemyMovement),
      _player(&player),
      _catchSound(std::move(catchSound)),
      _rotateSpeed(400.0f) {}

void EnemyAttackState::Enter() {
    Player* player = _player.Get();
    // A player already under attack is not grabbed twice; this pursuer only stands still.
    if (!player || player->IsUnderAttack) {
        StopMoving();
        return;
    }
    player->IsUnderAttack = true;
    CatchPlayer();
    RotateToTarget();
}

void EnemyAttackState::CatchPlayer() {
    Tools::Sound::SoundMediator::PlayAtPointSfx3D(_catchSound, _enemy.GetTransform().Position(), 1.0f);
    if (Player* player = _player.Get())
        player->CatchPlayer(1);
    StopMoving();
}

// Both targets are taken once, when the catch starts; both turns run at the same angular speed.
void EnemyAttackState::RotateToTarget() {
    Player* player = _player.Get();
    engine::Transform* cameraTarget = player ? player->CameraTarget() : nullptr;
    const engine::Transform* head = _enemy.Head();
    // With nothing to turn or to face, the hit follows at once, so the catch still completes.
    if (!player || !cameraTarget || !head) {
        Attack();
        return;
    }
    const glm::quat viewTarget =
        LookRotationOr(head->Position() - cameraTarget->Position(), cameraTarget->Rotation());
    // The turn takes longer the wider it is, since _rotateSpeed is a speed and not a duration. The
    // callback captures this, so the state must still exist when the turn ends.
    engine::tween::Rotate(*cameraTarget, viewTarget, _rotateSpeed)
        .SetSpeedBased()
        .SetEase(engine::tween::Ease::OutBack)
        .SetOwner(_enemy)
        .OnComplete([this] { Attack(); });

    engine::Transform& body = _enemy.GetTransform();
    const glm::quat bodyTarget =
        LookRotationOr(player->GetTransform().Position() - body.Position(), body.Rotation());
    // No callback here: the hit waits for the camera's turn alone, whether or not the body has
    // finished.
    engine::tween::Rotate(body, bodyTarget, _rotateSpeed)
        .SetSpeedBased()
        .SetEase(engine::tween::Ease::Linear);
}

void EnemyAttackState::Attack() {
    if (engine::anim::Animator* animator = _animator.Get()) {
        animator->SetInteger(EnemyAnimation::HitID, 0);
        animator->SetTrigger(EnemyAnimation::HitPlayer);
    }
    if (Player* player = _player.Get())
        player->CatchPlayer(2);
    if (EnemyMovement* movement = _enemyMovement.Get())
        movement->ResetPath();
}

void EnemyAttackState::StopMoving() {
    if (EnemyMovement* movement = _enemyMovement.Get())
        movement->SetCanMove(false);
}

}  // namespace Quorvane::Gameplay::Enemies::EnemyStates
