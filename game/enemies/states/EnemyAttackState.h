/*
 * Declares the catch state, whose stages Enter runs in order: CatchPlayer, RotateToTarget, then
 * Attack once the view has turned or cannot be turned.
 */
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "game/enemies/states/EnemyBaseState.h"

namespace Quorvane::Gameplay {
class Player;
}

namespace Quorvane::Gameplay::Enemies {
class EnemyMovement;
}

namespace Quorvane::Gameplay::Enemies::EnemyStates {

// The two-stage catch: grab, turn the player's view to the pursuer's head, then hit.
class EnemyAttackState final : public EnemyBaseState {
public:
    EnemyAttackState(Enemies::Enemy& enemy, engine::anim::Animator* animator, EnemyMovement& enemyMovement,
                     Player& player, std::shared_ptr<const engine::audio::AudioClip> catchSound);

    void Enter() override;

    // Called directly, the stages skip the IsUnderAttack test that Enter makes first.
    void CatchPlayer();
    void RotateToTarget();
    void Attack();
    void PullPlayerOutOfHiding() {}

private:
    void StopMoving();

    // Handles, so each use looks the object up again and copes with its absence.
    engine::Handle<EnemyMovement> _enemyMovement;
    engine::Handle<Player> _player;
    std::shared_ptr<const engine::audio::AudioClip> _catchSound;
    float _rotateSpeed = 0.0f;
};

}  // namespace Quorvane::Gameplay::Enemies::EnemyStates
